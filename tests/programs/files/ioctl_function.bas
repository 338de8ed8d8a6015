' IOCTL$ asks a device for its status: a file that is no device refuses it with Bad file mode, a
' number that is not open with Bad file name or number; trapped, the answer is empty.
ON ERROR GOTO Refused
OPEN "x.txt" FOR OUTPUT AS #1
a$ = IOCTL$(1)
PRINT "["; a$; "]"
b$ = IOCTL$(2)
PRINT "["; b$; "]"
CLOSE #1
KILL "x.txt"
END

Refused:
PRINT "error"; ERR
RESUME NEXT
