' A NUL in an ENVIRON text is Illegal function call: nothing after it is set, and the text
' before it is not set either.
ON ERROR GOTO Refused
ENVIRON "TSL6_PATHX" + CHR$(0) + "TSL6_JUNK=injected"
ENVIRON "TSL6_PATHY=before" + CHR$(0) + "TSL6_JUNK=injected"
PRINT "["; ENVIRON$("TSL6_PATHX"); "]["; ENVIRON$("TSL6_PATHY"); "]["; ENVIRON$("TSL6_JUNK"); "]"
SHELL "echo [%TSL6_PATHY%][%TSL6_JUNK%]"
ENVIRON "TSL6_PATHY=after"
PRINT "["; ENVIRON$("TSL6_PATHY"); "]"
END
Refused:
PRINT "error"; ERR
RESUME NEXT
