' Records handed to C routines as structs: read, changed and copied back.
TYPE Spot
    x AS LONG
    y AS LONG
END TYPE
TYPE Sample
    flag AS INTEGER
    total AS DOUBLE
    code AS STRING * 3
    ratio AS SINGLE
    big AS _INTEGER64
    corner AS Spot
    last AS INTEGER
END TYPE
DECLARE LIBRARY "cstruct"
    SUB move_point (p AS Spot, BYVAL dx AS LONG)
    FUNCTION sample_sum# (s AS Sample)
    FUNCTION scale_sample& (s AS Sample, BYVAL k AS LONG)
END DECLARE
DIM p AS Spot
p.x = 10: p.y = 20
move_point p, 5
PRINT p.x; p.y
CALL move_point(p, -1)
PRINT p.x; p.y
DIM pts(3) AS Spot
i = 2
pts(i).x = 100: pts(i).y = 200
move_point pts(i), 7
PRINT pts(2).x; pts(2).y; pts(1).x; pts(3).y
DIM s AS Sample
s.flag = -3
s.total = 1.5
s.code = "AB"
s.ratio = 0.25
s.big = 9000000000
s.corner.x = 4: s.corner.y = 6
s.last = 7
PRINT sample_sum#(s)
PRINT scale_sample&(s, 2)
PRINT s.flag; s.total; "["; s.code; "]"; s.ratio; s.big; s.corner.x; s.corner.y; s.last
move_point s.corner, 1
PRINT s.corner.x; s.corner.y
