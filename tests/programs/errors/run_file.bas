' RUN "file" ends this program and starts the other one in its place.
PRINT "first program"
RUN "second.bas"
PRINT "never"
