' Path, system-text and error-message extension functions.
start$ = _STARTDIR$
PRINT start$ = _CWD$; LEN(start$) > 2
PRINT _FILEEXISTS("ext_paths.exe"); _FILEEXISTS("."); _FILEEXISTS("none.txt"); _FILEEXISTS("")
PRINT _DIREXISTS("."); _DIREXISTS(".."); _DIREXISTS("ext_paths.exe"); _DIREXISTS("none")
PRINT _FULLPATH$("ext_paths.exe") = start$ + "\ext_paths.exe"
PRINT _OS$
PRINT _ERRORMESSAGE$(11); " / "; _ERRORMESSAGE$(53)
PRINT _ROUND(2.5); _ROUND(3.5); _ROUND(-1.4)
x$ = _FULLPATH$("none.txt")
PRINT "not reached"
