TYPE PT
    x AS INTEGER
    y AS STRING * 2
END TYPE
COMMON SHARED l() AS LONG, w() AS STRING * 4, b() AS _BYTE, p() AS PT, d()

SUB Show
    PRINT l(2); "["; w(1); "]"; b(2); UBOUND(w); LBOUND(b); d(1)
END SUB
