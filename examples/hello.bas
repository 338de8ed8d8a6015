' hello.bas - the first program: one line of greeting.
PRINT "Hello from TarselBASIC!"
