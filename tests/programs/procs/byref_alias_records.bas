' A record parameter's fields are the caller's fields for the whole call: a field passed beside
' its record, a record passed twice, a field of a SHARED record, an element of an array of
' records passed beside its array, and a string field changed through another name.
TYPE Pt
    x AS LONG
    s AS STRING
    f AS STRING * 3
END TYPE
DECLARE SUB fieldToo (p AS Pt, n AS LONG)
DECLARE SUB bothRecords (p AS Pt, q AS Pt)
DECLARE SUB stringField (p AS Pt, t AS STRING)
DECLARE SUB sharedRecord (v AS LONG)
DECLARE SUB elementAndArray (p AS Pt, a() AS Pt)
DECLARE SUB fieldOfElement (n AS LONG, a() AS Pt)
DECLARE FUNCTION firstX& (p AS Pt, a() AS Pt)
DIM SHARED g AS Pt
DIM r AS Pt, a(2) AS Pt
r.x = 1
fieldToo r, r.x
PRINT r.x
bothRecords r, r
PRINT r.x; r.s; "["; r.f; "]"
r.s = "old"
stringField r, r.s
PRINT r.s
g.x = 1
sharedRecord g.x
PRINT g.x
a(1).x = 1
a(1).f = "abc"
elementAndArray a(1), a()
PRINT a(1).x; "["; a(1).f; "]"
a(2).x = 1
fieldOfElement a(2).x, a()
PRINT a(2).x
PRINT firstX&(a(1), a()); a(1).x

SUB fieldToo (p AS Pt, n AS LONG)
    p.x = 6: PRINT n: n = n + 1: PRINT p.x
END SUB

SUB bothRecords (p AS Pt, q AS Pt)
    p.x = 8: PRINT q.x: q.s = "new": PRINT p.s: p.f = "xy": PRINT "["; q.f; "]"
END SUB

SUB stringField (p AS Pt, t AS STRING)
    p.s = "abc" + "def": PRINT t: t = t + "!": PRINT p.s
END SUB

SUB sharedRecord (v AS LONG)
    g.x = 4: PRINT v: v = v + 1: PRINT g.x
END SUB

SUB elementAndArray (p AS Pt, a() AS Pt)
    a(1).x = 11: PRINT p.x: p.x = p.x + 1: PRINT a(1).x
    a(1).f = "de": PRINT "["; p.f; "]": p.f = "g": PRINT "["; a(1).f; "]"
END SUB

SUB fieldOfElement (n AS LONG, a() AS Pt)
    a(2).x = 12: PRINT n: n = n + 1: PRINT a(2).x
END SUB

FUNCTION firstX& (p AS Pt, a() AS Pt)
    a(1).x = 20
    firstX& = p.x
    p.x = p.x + 1
END FUNCTION
