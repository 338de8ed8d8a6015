' A program's mistakes are told as mistakes at their place, not as constructs not built yet.
TYPE pt
    x AS INTEGER
    pts() AS INTEGER
END TYPE
DIM r AS pt
PRINT r.x.y
r.x.y = 1
x = nowhere()
