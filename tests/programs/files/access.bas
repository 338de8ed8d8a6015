' OPEN's ACCESS clause: READ refuses every write and WRITE every read with Permission denied,
' the file keeping its bytes; READ WRITE and no ACCESS read and write as before.
ON ERROR GOTO Refused
OPEN "data.bin" FOR OUTPUT AS #1: PRINT #1, "ABCD";: CLOSE #1

OPEN "data.bin" FOR BINARY ACCESS READ AS #1
x& = &H41414141
PUT #1, 1, x&
PRINT #1, "Z";
GET #1, 1, y&: PRINT "read"; y&
CLOSE #1

OPEN "data.bin" FOR RANDOM ACCESS READ AS #1 LEN = 4
PUT #1, 1, x&
CLOSE #1

OPEN "data.bin" FOR OUTPUT ACCESS READ AS #1
OPEN "data.bin" FOR APPEND ACCESS READ AS #1
OPEN "data.bin" FOR INPUT ACCESS WRITE AS #1

OPEN "w.bin" FOR BINARY ACCESS WRITE AS #2
PUT #2, 1, x&
GET #2, 1, y&
PRINT "LOF"; LOF(2)
CLOSE #2

OPEN "rw.bin" FOR BINARY ACCESS READ WRITE AS #3
PUT #3, 1, x&: GET #3, 1, y&: PRINT "read write"; y&
CLOSE #3

OPEN "data.bin" FOR INPUT ACCESS READ AS #1
LINE INPUT #1, a$: PRINT "kept "; a$
CLOSE #1
END

Refused:
PRINT "error"; ERR
RESUME NEXT
