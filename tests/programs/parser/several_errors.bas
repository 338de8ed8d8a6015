' Each mistake is reported at its own line, and the parse goes on after each.
NEXT
GOTO
PRINT "fine"
END IF
x = 1
END SUB
PRINT (1 + 2 THEN
