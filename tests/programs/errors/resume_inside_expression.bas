' RESUME, RESUME NEXT and RESUME line after an error inside an expression, raised by an operand
' of the statement or inside a FUNCTION it calls: RESUME runs the whole statement again, RESUME
' NEXT goes on after it (also after the statement that called the FUNCTION), RESUME line goes to
' the line; what follows the failing operand never runs.
DECLARE FUNCTION Note% (t$, v%)
DECLARE FUNCTION Check% (v%)
DECLARE FUNCTION Guarded% (v%)
ON ERROR GOTO Mend
d% = 0
r% = Note%("a", 1) + 10 \ d% + Note%("b", 2)
PRINT "retried: r% ="; r%
mode% = 1
r% = Note%("c", 3) + Check%(0) + Note%("d", 4)
PRINT "after next: r% ="; r%
mode% = 2
r% = Note%("e", 5) + Check%(0) + Note%("f", 6)
PRINT "not reached"
40 PRINT "at line 40: r% ="; r%
mode% = 3
ok% = 0
r% = Check%(ok%) + Note%("g", 7)
PRINT "retried call: r% ="; r%
g% = Guarded%(0) + Note%("h", 8)
PRINT "guarded:"; g%
END

Mend:
PRINT "error"; ERR
SELECT CASE mode%
CASE 0: d% = 5: RESUME
CASE 1: RESUME NEXT
CASE 2: RESUME 40
CASE 3: ok% = 1: RESUME
END SELECT

FUNCTION Note% (t$, v%)
PRINT "note "; t$
Note% = v%
END FUNCTION

FUNCTION Check% (v%)
IF v% = 0 THEN ERROR 5
PRINT "check passed"
Check% = 100
END FUNCTION

' Its own handler: RESUME NEXT goes on inside it, after the statement that failed.
FUNCTION Guarded% (v%)
ON ERROR GOTO Inside
Guarded% = 1000 \ v% + Note%("never", 0)
PRINT "guarded goes on"
EXIT FUNCTION
Inside:
PRINT "inside error"; ERR
Guarded% = -1
RESUME NEXT
END FUNCTION
