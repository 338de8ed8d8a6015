' A name with a suffix is always its suffix's kind; DEFINT changes only what a name without a
' suffix means, from there on.
X = 1.5: DEFINT X: X% = 2.7: PRINT X%; X!
PRINT X
X = 4: PRINT X; X%; X!
DEFSNG X: PRINT X; X%; X!
Y% = 5: DEFINT Y: PRINT Y; Y%
Y! = 6.5: PRINT Y; Y!
DEFINT Z: Z! = 7.5: Z = 8: DEFSNG Z: PRINT Z; Z!; Z%
DEFSTR S: S = "a": S$ = "b": PRINT S; S$
Show
SUB Show
  W = 9.5: DEFLNG W: W& = 70000: PRINT W; W&; W!
END SUB
