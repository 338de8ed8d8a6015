COMMON X, Y$
SUB Bump
  SHARED X, Y$
  X = X + 1: Y$ = Y$ + "z"
END SUB
