' The other module of redim_rank_modules.bas: it REDIMs the COMMON array and an array parameter
' with one dimension where the main program gives them two.
COMMON SHARED m() AS LONG
SUB Squash
  REDIM m(1000) AS LONG
END SUB
SUB Flatten (b() AS LONG)
  REDIM b(900)
  b(900) = 1
END SUB
