' KILL deletes every file its pattern matches, in the current folder and in a named one, and
' never a folder; 53 only when nothing matches. A read-only file is 75 and stays, while the
' other matches go.
ON ERROR GOTO h
MKDIR "kw": CHDIR "kw"
FOR i = 1 TO 3
  OPEN "f" + LTRIM$(STR$(i)) + ".dat" FOR OUTPUT AS #1: CLOSE #1
NEXT
OPEN "note.txt" FOR OUTPUT AS #1: CLOSE #1
MKDIR "sub"
OPEN "sub\inner.txt" FOR OUTPUT AS #1: CLOSE #1
OPEN "sub\two.txt" FOR OUTPUT AS #1: CLOSE #1
KILL "*.*"
PRINT "*.*:"; _FILEEXISTS("f1.dat"); _FILEEXISTS("f3.dat"); _FILEEXISTS("note.txt"); _DIREXISTS("sub")
KILL "sub\*"
PRINT "sub\*:"; _FILEEXISTS("sub\inner.txt"); _FILEEXISTS("sub\two.txt"); _DIREXISTS("sub")
KILL "*"
RMDIR "sub": CHDIR "..": RMDIR "kw"
PRINT "removed:"; _DIREXISTS("kw")
OPEN "ro.tmp" FOR OUTPUT AS #1: CLOSE #1
OPEN "rw.tmp" FOR OUTPUT AS #1: CLOSE #1
SHELL "attrib +r ro.tmp"
KILL "r?.tmp"
PRINT "read-only:"; _FILEEXISTS("ro.tmp"); _FILEEXISTS("rw.tmp")
END
h: PRINT "error"; ERR: RESUME NEXT
