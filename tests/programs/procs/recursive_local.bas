' A recursive SUB with a local 2-D array: every activation addresses its own array with its
' own bounds, also after the deeper calls have returned.
Nest 3
SUB Nest (n)
    DIM G(n, n + 1)
    G(n, n + 1) = n
    IF n > 0 THEN Nest n - 1
    PRINT n; UBOUND(G, 1); UBOUND(G, 2); G(n, n + 1)
END SUB
