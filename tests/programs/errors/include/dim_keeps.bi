' The COMMON block of chain_dim_keeps and the program it chains to.
TYPE PT
    x AS INTEGER
    t AS STRING * 3
END TYPE
COMMON n AS LONG, a() AS INTEGER, w() AS STRING * 4, p() AS PT, z(), l() AS LONG
