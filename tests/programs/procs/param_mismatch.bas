' A string variable for a numeric BYREF parameter, or the reverse, cannot pass its bits.
s$ = "text"
n = 5
Bump s$
Show n
Show 5

SUB Bump (n AS INTEGER)
    n = n + 1
END SUB

SUB Show (t$)
    PRINT t$
END SUB
