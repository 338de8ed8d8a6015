' Recursion that spends the stack ends with Out of stack space in the window, which waits for a
' key; the error number is the exit code. The test sends its key once the program logs that it
' waits at the end prompt.
DECLARE SUB dive (n&)
PRINT "diving"
dive 1
PRINT "never"

SUB dive (n&)
    dive n& + 1
END SUB
