' Each mistake is reported at its own line, and the parse goes on after each.
NEXT
GOTO
PRINT "fine"
END IF
x = 1
ERASE
DIM a(3)
ERASE a,
END SUB
PRINT (1 + 2 THEN
