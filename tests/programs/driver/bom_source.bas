' A UTF-8 byte-order mark at the start of the source and of an included file is skipped.
'$INCLUDE: 'include/bom.bi'
PRINT "main"; Shown%
