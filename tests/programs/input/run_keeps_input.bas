' Standard input redirected from a file goes on where the program before left it, across RUN
' alone, RUN with a file name and CHAIN, in the middle of a line too: what a program read ahead
' and did not take is the next one's. The input outlasts what one program reads ahead.
n = VAL(ENVIRON$("TSL6_KEEPS_INPUT")) + 1
ENVIRON "TSL6_KEEPS_INPUT=" + STR$(n)
LINE INPUT a$
PRINT "run"; n; "read "; LEFT$(a$, 10); LEN(a$)
IF n < 4 THEN RUN
IF n < 6 THEN RUN "run_keeps_input.bas"
IF n < 8 THEN CHAIN "take_input"
ON ERROR GOTO past_end
DO
    LINE INPUT a$
    rest = rest + 1
LOOP
past_end:
PRINT "lines after:"; rest; "the last "; a$
SYSTEM n
