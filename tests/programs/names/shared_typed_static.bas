' x() AS INTEGER of the module's static x%(3) is that array: a procedure's REDIM may not resize it.
DIM x%(3)
Grow

SUB Grow
    SHARED x() AS INTEGER
    REDIM x(5)
END SUB
