' Ctrl+Break in the window ends a program that never asks _EXIT, as closing the window does
PRINT "waiting"
INPUT A$
PRINT "never"
