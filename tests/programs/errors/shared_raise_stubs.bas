' Each kind of check the compiler adds, several times in the program and in procedures: the
' error is raised, the place keeps its value, and the program goes on after the statement.
DEFLNG A-Z
DIM a(5)
ON ERROR GOTO handler
x% = 32767: y = 2147483647: s! = 1E+38: zero = 0
10 x% = x% + 1
20 y = y + 1
30 s! = s! * 10
40 q = y \ zero
50 m = y MOD zero
60 a(6) = 1
70 x% = 100: x% = x% * 1000
80 y = -2147483647: y = y - 2
PRINT x%; y; s!; q; m
FOR i = 1 TO 2
  a(i) = i * 3 \ (2 - i)
  PRINT "a("; i; ") ="; a(i)
NEXT i
work 0
PRINT "twice:"; twice(20000); twice(16000)
PRINT "end"
END
handler:
PRINT "error"; ERR; "at"; ERL
RESUME NEXT

SUB work (d)
  t% = 30000
  t% = t% + t%
  u = 5 \ d
  v! = 3E+38
  v! = v! * v!
  PRINT "work:"; t%; u; v!
END SUB

FUNCTION twice% (n)
  twice% = 7
  twice% = n * 2
END FUNCTION
