SUB Shout (t$)
    PRINT UCASE$(t$)

Shout "hello"
