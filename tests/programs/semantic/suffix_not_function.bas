' A name written with a type suffix is a FUNCTION only when the suffix is the FUNCTION's own:
' F% and F# are variables beside FUNCTION F$, while F and F$ call it.
F% = 7
F# = 2.5
A$ = F
PRINT F%; F#; A$; F$
FUNCTION F$
    F$ = "fn"
END FUNCTION
