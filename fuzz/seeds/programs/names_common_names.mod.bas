COMMON /x_y/ q AS LONG
COMMON /blank/ r AS LONG
COMMON SHARED a.b, a_b, c.d(), c_d()
SUB Show
    SHARED q, r
    PRINT a.b; a_b; c.d(1); c_d(1); q; r
    a.b = a.b * 10: a_b = a_b * 10: c.d(1) = c.d(1) * 10: c_d(1) = c_d(1) * 10
    q = q * 10: r = r * 10
END SUB
