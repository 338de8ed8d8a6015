' COMMON items and blocks whose names differ only in "." and "_", or a named block called
' BLANK beside the blank block, stay apart in a separately compiled module too.
COMMON SHARED a.b, a_b, c.d(), c_d()
COMMON /x.y/ p AS LONG
COMMON /x_y/ q AS LONG
COMMON /blank/ r AS LONG
DECLARE SUB Show ()
DIM c.d(2), c_d(2)
a.b = 1: a_b = 2: c.d(1) = 3: c_d(1) = 4: p = 5: q = 6: r = 7
Show
PRINT a.b; a_b; c.d(1); c_d(1); p; q; r
