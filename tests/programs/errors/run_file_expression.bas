' RUN with a file name worked out when it runs: a string expression names the program.
DIM part$(1)
part$(1) = "sec"
PRINT "first program"
RUN part$(1) + "ond"
PRINT "never"
