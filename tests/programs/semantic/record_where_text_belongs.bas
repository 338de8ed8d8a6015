' A whole record or a whole array where a string or a number is read is refused where it stands:
' LSET's and RSET's text, PRINT USING's format, COMMAND$'s number (which it never reads).
TYPE pt
    x AS INTEGER
    y AS INTEGER
END TYPE
DIM r AS pt, qn(3)
t$ = "abc"
LSET t$ = r
RSET t$ = r
PRINT USING r; 5
PRINT COMMAND$(qn())
PRINT COMMAND$(s$)
PRINT CSRLIN(r)
