' The clipboard keeps text between setting and reading; a number is stored as its text.
_CLIPBOARD$ = "first line" + CHR$(13) + CHR$(10) + "second"
PRINT _CLIPBOARD$
_CLIPBOARD$ = ""
PRINT LEN(_CLIPBOARD$)
_CLIPBOARD$ = 42
PRINT "["; _CLIPBOARD$; "]"
