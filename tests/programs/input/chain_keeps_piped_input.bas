' Standard input from a pipe goes on where the program before left it across CHAIN and RUN, for
' LINE INPUT, INKEY$, INPUT and INPUT$ alike, and ends where the piped input ends; the input
' outlasts what one program reads ahead.
COMMON hops
hops = hops + 1
LINE INPUT a$
k$ = INKEY$
PRINT "hop"; hops; "read ["; a$; "] then the key "; k$
IF hops < 3 THEN CHAIN "piped_numbers"
RUN "piped_rest"
