' RANDOMIZE without a seed asks for one as INPUT does, asking again for a reply out of range; the
' seed it reads starts the sequence RANDOMIZE 42 starts. At the end of standard input it is
' Input past end of file.
RANDOMIZE
PRINT RND
ON ERROR GOTO ended
RANDOMIZE
END
ended: PRINT "error"; ERR
RESUME NEXT
