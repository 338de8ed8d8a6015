' A whole record named by an element whose subscript calls a FUNCTION is copied field by field,
' yet the FUNCTION runs once and every field goes to or from that one element. Idx% gives the
' next element at each call, so a second call would mix two elements.
DECLARE FUNCTION Idx% ()
DECLARE SUB S (x AS Rec)
DECLARE SUB Moves (x AS Rec, k AS INTEGER)
TYPE Rec
    a AS LONG
    b AS LONG
    c AS LONG
END TYPE
DIM SHARED calls%, nxt%
REDIM SHARED ra(1 TO 4) AS Rec
DIM r AS Rec
ON ERROR GOTO failed
Fill
calls% = 0: nxt% = 2: r = ra(Idx%): PRINT "let from element:"; calls%; r.a; r.b; r.c
r.a = 7: r.b = 8: r.c = 9
calls% = 0: nxt% = 1: ra(Idx%) = r: PRINT "let into element:"; calls%; ra(1).a; ra(1).b; ra(1).c
Fill
calls% = 0: nxt% = 1: SWAP ra(3), ra(Idx%): PRINT "swap:"; calls%; ra(1).a; ra(1).c; ra(3).a; ra(3).c
Fill
calls% = 0: nxt% = 2: S ra(Idx%): PRINT "call:"; calls%; ra(2).a; ra(2).b; ra(2).c; ra(3).a
Fill
k% = 2: Moves ra(k%), k%: PRINT "call that moves the subscript:"; k%; ra(2).a; ra(2).b; ra(3).a; ra(3).b
calls% = 0: nxt% = 3: LSET r = ra(Idx%): PRINT "lset:"; calls%; r.a; r.b; r.c
OPEN "once.bin" FOR RANDOM AS #1 LEN = 12
calls% = 0: nxt% = 1: PUT #1, 1, ra(Idx%): PRINT "put:"; calls%
calls% = 0: nxt% = 3: GET #1, 1, ra(Idx%): PRINT "get:"; calls%; ra(3).a; ra(3).b; ra(3).c; ra(4).a
CLOSE #1
' The subscript reads a field that the copy itself changes.
Fill
r.a = 2: r = ra(r.a): PRINT "own field:"; r.a; r.b; r.c
END

failed:
PRINT "error"; ERR
RESUME NEXT

SUB Fill
    FOR i% = 1 TO 4: ra(i%).a = i% * 10: ra(i%).b = i% * 10 + 1: ra(i%).c = i% * 10 + 2: NEXT
END SUB

FUNCTION Idx%
    calls% = calls% + 1
    Idx% = nxt%
    nxt% = nxt% + 1
END FUNCTION

SUB S (x AS Rec)
    x.a = x.a + 100: x.c = x.c + 100
END SUB

SUB Moves (x AS Rec, k AS INTEGER)
    x.a = -1: x.b = -2
    k = 3
END SUB
