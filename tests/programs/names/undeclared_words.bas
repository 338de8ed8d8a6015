' Calls of routines that nothing defines, named like assembler words: the link names them.
PRINT "start"
es 1
times 2, 3
