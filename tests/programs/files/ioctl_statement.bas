' The IOCTL statement is written without the $ of the IOCTL$ function: a file that is no device
' refuses it with Bad file mode, a number that is not open with Bad file name or number.
ON ERROR GOTO Refused
OPEN "x.txt" FOR OUTPUT AS #1
IOCTL #1, "RAW"
IOCTL 2, "RAW"
CLOSE #1
PRINT "done"
END

Refused:
PRINT "error"; ERR
RESUME NEXT
