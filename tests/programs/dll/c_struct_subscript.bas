' A record array element is read and written field by field, so its subscripts must not change.
TYPE Spot
    x AS LONG
    y AS LONG
END TYPE
DECLARE LIBRARY
    SUB move_point (p AS Spot, BYVAL dx AS LONG)
END DECLARE
DIM pts(3) AS Spot
move_point pts(1 + 1), 5
