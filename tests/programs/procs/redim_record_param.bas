' An array of records given to a SUB comes back with the shape and the values the SUB's REDIM
' gave it: every field, whether the caller sized the array with DIM or with REDIM.
TYPE Item
    Id AS INTEGER
    Tag AS STRING * 3
    Cost AS DOUBLE
END TYPE
n = 2
DIM Stock(1 TO n) AS Item
Stock(1).Id = 11: Stock(1).Tag = "ab": Stock(1).Cost = 1.5
Stock(2).Id = 22: Stock(2).Tag = "cde": Stock(2).Cost = 2.25
Grow Stock(), 3
Show "grown", Stock()
Renew Stock()
Show "renewed", Stock()
REDIM Grid(1 TO 1, 1 TO 1) AS Item
Grid(1, 1).Id = 5
Reshape Grid()
PRINT "grid"; LBOUND(Grid, 1); UBOUND(Grid, 1); LBOUND(Grid, 2); UBOUND(Grid, 2); Grid(1, 1).Id; Grid(2, 3).Id; Grid(2, 3).Tag
Shrink Stock()
Show "shrunk", Stock()
Maybe Stock(), 0
Maybe Stock(), 1
REDIM Plain(1 TO 2) AS LONG
Resize Plain(), 0
Resize Plain(), 1
REDIM Plain(1 TO 2) AS LONG
Relay Plain()
PRINT "after"; UBOUND(Stock); UBOUND(Plain); Plain(5)

SUB Grow (Items() AS Item, n AS INTEGER)
    REDIM PRESERVE Items(1 TO n) AS Item
    Items(n).Id = n * 100: Items(n).Tag = "new": Items(n).Cost = n / 4
    PRINT "inside"; LBOUND(Items); UBOUND(Items)
END SUB

SUB Renew (Items() AS Item)
    REDIM Items(0 TO 1) AS Item
    Items(0).Tag = "r0": Items(1).Id = 7: Items(1).Tag = "r1"
END SUB

SUB Reshape (G() AS Item)
    REDIM PRESERVE G(1 TO 2, 1 TO 3) AS Item
    G(2, 3).Id = 23: G(2, 3).Tag = "xyz"
END SUB

' REDIM without AS keeps the record type; the array passes on to another procedure.
SUB Shrink (Items() AS Item)
    REDIM PRESERVE Items(0 TO 0)
    Items(0).Tag = "one"
    Grow Items(), 2
    PRINT "shrink sees"; UBOUND(Items); Items(2).Id
END SUB

SUB Show (what$, Items() AS Item)
    PRINT what$; LBOUND(Items); UBOUND(Items)
    FOR i = LBOUND(Items) TO UBOUND(Items)
        PRINT Items(i).Id; "["; Items(i).Tag; "]"; Items(i).Cost
    NEXT
END SUB

' A path that skips the REDIM still sees the caller's bounds.
SUB Maybe (Items() AS Item, grow AS INTEGER)
    IF grow THEN REDIM Items(1 TO 4) AS Item
    PRINT "maybe"; LBOUND(Items); UBOUND(Items)
END SUB

SUB Resize (v() AS LONG, grow AS INTEGER)
    IF grow THEN REDIM v(0 TO 5) AS LONG
    PRINT "resize"; LBOUND(v); UBOUND(v)
END SUB

' A procedure that hands its array on sees what the other one made of it.
SUB Relay (v() AS LONG)
    Resize v(), 1
    v(5) = 9
    PRINT "relay"; LBOUND(v); UBOUND(v)
END SUB
