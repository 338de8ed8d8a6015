COMMON n%, sum#, name$, tag AS STRING * 4
PRINT "chained program:"; n%; sum#; "["; name$; "] ["; tag; "]"
END
