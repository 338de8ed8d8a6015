' Start-up kernel: a program that only prints, so its time is the start and the end.
PRINT "Hello"
