' STATIC variables that differ only in a suffix, in "." and "_", or that belong to procedures
' whose names differ so, keep values of their own from call to call.
DECLARE SUB Tally ()
DECLARE FUNCTION f% ()
DECLARE SUB f_ ()
DECLARE SUB a.b ()
DECLARE SUB a_b ()
CALL Tally: CALL Tally
PRINT f%; f%
CALL f_: CALL f_
CALL a.b: CALL a_b: CALL a.b
STATIC top%, top&
top% = 1: top& = 2
PRINT top%; top&

SUB Tally STATIC
    a% = a% + 1: a& = a& + 10: a.b = a.b + 100: a_b = a_b + 1000
    PRINT a%; a&; a.b; a_b
END SUB

FUNCTION f%
    STATIC n, n%, n$, m.n, m_n, arr_n(1), n()
    n = n + 1: n% = n% + 2: n$ = n$ + "x": m.n = m.n + 3: m_n = m_n + 4
    arr_n(1) = arr_n(1) + 1
    f% = n * 1000 + n% * 100 + m.n * 10 + m_n + arr_n(1)
    PRINT n$;
END FUNCTION

SUB f_
    STATIC n
    n = n + 5
    PRINT "f_"; n
END SUB

SUB a.b
    STATIC n
    n = n + 1
    PRINT "a.b"; n
END SUB

SUB a_b
    STATIC n
    n = n + 10
    PRINT "a_b"; n
END SUB
