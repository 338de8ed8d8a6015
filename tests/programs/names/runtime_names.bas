' Procedures named like C library, runtime and Windows routines: the program's own procedures
' are called, and the routines they are named after keep working for the runtime.
SUB memcpy (a%): PRINT "memcpy"; a%: END SUB
SUB strlen (a%): PRINT "strlen"; a%: END SUB
SUB main (a%): PRINT "main"; a%: END SUB
SUB rt_raise_error (a%): PRINT "rt_raise_error"; a%: END SUB
SUB ExitProcess (a%): PRINT "ExitProcess"; a%: END SUB
SUB GetStdHandle (a%): PRINT "GetStdHandle"; a%: END SUB
SUB rt_print (a%): PRINT "rt_print"; a%: END SUB
FUNCTION malloc& (n&): malloc& = -n&: END FUNCTION
FUNCTION rt_concat$ (a$, b$): rt_concat$ = b$ + a$: END FUNCTION

memcpy 1: strlen 2: main 3: rt_raise_error 4
ExitProcess 5: GetStdHandle 6: rt_print 7
PRINT malloc&(8); rt_concat$("x", "y"); "a" + "b"
s$ = STRING$(3, "z") + MID$("hello", 2, 3)
PRINT s$; LEN(s$)
ON ERROR GOTO handler
ERROR 5
END
handler:
PRINT "error"; ERR
RESUME NEXT
