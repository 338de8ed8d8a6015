' A name first met as a number stays a number after DEFSTR takes its letter, as it runs: no word
' of a number going into a string. A name first met after DEFSTR is a string, also in a SUB
' that stands after it, where the main program's variable of that name is not seen.
Y = 3
DEFSTR Y-Z
PRINT Y
Y = 4
PRINT Y + 1
Z = "text"
PRINT Z
Show 2
SUB Show (n)
    YY = "sub"
    PRINT YY; n
    Y = "own"
    PRINT Y
END SUB
