' What _READFILE$ and _WRITEFILE refuse, each with its error number.
ON ERROR GOTO Trouble
OPEN "open.txt" FOR OUTPUT AS #1
PRINT #1, "kept"
x$ = _READFILE$("missing.txt")
PRINT "read a missing file:"; code
x$ = _READFILE$("files")
PRINT "read a folder:"; code
x$ = _READFILE$("")
PRINT "read an empty name:"; code
_WRITEFILE "nowhere\new.txt", "x"
PRINT "write into a missing folder:"; code
_WRITEFILE "*.txt", "x"
PRINT "write to a wildcard name:"; code
_WRITEFILE "open.txt", "x"
PRINT "write a file the program has open:"; code
CLOSE #1
PRINT "open.txt kept: "; _READFILE$("open.txt");
ON ERROR GOTO 0
PRINT "[" + _READFILE$("gone.txt") + "]"
PRINT "never"
END

Trouble:
code = ERR
RESUME NEXT
