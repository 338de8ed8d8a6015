' A string element passed by reference keeps text of its own when the procedure resizes or
' erases the array: the procedure's writes land in the dropped block, and the array, as it now
' stands, shares no text with any other variable (REDIM PRESERVE, REDIM, ERASE, STRING * n, and
' a STATIC array that grows while one of its elements is passed).
DECLARE SUB keep (x$)
DECLARE SUB again (x$)
DECLARE SUB fresh (x$)
DECLARE SUB drop (x$)
DECLARE SUB fixed (x AS STRING)
DECLARE SUB show (tag$)
DECLARE SUB deep (x$, n%)
REDIM SHARED a$(2)
REDIM SHARED f(2) AS STRING * 3
FOR i = 0 TO 2: a$(i) = "v" + CHR$(48 + i): f(i) = "f" + CHR$(48 + i): NEXT
keep a$(1)
b$ = "AB" + "CD": c$ = "EF" + "GH"
show "keep"
a$(1) = "w" + "1": a$(3) = "w" + "3"
PRINT b$; " "; c$
again a$(1)
b$ = "IJ" + "KL"
show "again"
fresh a$(2)
b$ = "MN" + "OP"
show "fresh"
fixed f(1)
b$ = "QR" + "ST"
PRINT "fixed ["; f(0); "]["; f(1); "]["; f(2); "]["; f(3); "] "; UBOUND(f); b$
drop a$(0)
b$ = "UV" + "WX"
REDIM a$(1)
a$(0) = "y" + "0"
show "drop"
PRINT b$
deep b$, 1

SUB keep (x$)
  REDIM PRESERVE a$(3)
  PRINT "in keep ["; x$; "]["; a$(1); "]"
  x$ = "chan" + "ged"
  PRINT "in keep ["; x$; "]["; a$(1); "]"
END SUB

SUB again (x$)
  REDIM PRESERVE a$(4)
  REDIM PRESERVE a$(5)
  x$ = x$ + "+"
  a$(1) = "z" + "1"
  PRINT "in again ["; x$; "]["; a$(1); "]"
END SUB

SUB fresh (x$)
  REDIM a$(2)
  x$ = "lost" + ""
  a$(2) = "u" + "2"
END SUB

SUB fixed (x AS STRING)
  REDIM PRESERVE f(3) AS STRING * 3
  x = "xyz"
  f(3) = "f3"
END SUB

SUB drop (x$)
  ERASE a$
  x$ = x$ + "!"
  PRINT "in drop ["; x$; "]"
END SUB

SUB show (tag$)
  PRINT tag$; UBOUND(a$);
  FOR i = 0 TO UBOUND(a$): PRINT " ["; a$(i); "]";: NEXT
  PRINT
END SUB

SUB deep (x$, n%)
  STATIC s$(n%)
  IF n% > 1 THEN x$ = "c" + "d": EXIT SUB
  s$(1) = "a" + "b"
  deep s$(1), 100
  b$ = "EF" + "GH"
  PRINT "static ["; s$(1); "]"; UBOUND(s$); b$
END SUB
