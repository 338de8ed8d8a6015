' ENVIRON changes this process's environment; DATE$ and TIME$ set the program's own clock (bad
' text is refused); no file is open yet for RESET to close.
ENVIRON "TSL6_GREETING=hello there"
PRINT "["; ENVIRON$("TSL6_GREETING"); "]"
ENVIRON "TSL6_GREETING="
PRINT "["; ENVIRON$("TSL6_GREETING"); "]"
ON ERROR GOTO Refused
DATE$ = "01-02-2003"
TIME$ = "12:00:00"
PRINT DATE$; " "; LEFT$(TIME$, 2)
TIME$ = "noon"
ENVIRON "noseparator"
RESET
END
Refused:
PRINT "error"; ERR
RESUME NEXT
