' Procedures that fail on purpose, and a statement that fails where it stands.
x = 1 / d
SUB Risky (n)
    PRINT "risky"; n
    ERROR n
END SUB
'$INCLUDE: 'deeper.bi'
