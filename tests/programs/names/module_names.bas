' Procedures of another module named like assembler words, C library routines and each other,
' declared here in other spellings: each call reaches its own procedure.
DECLARE SUB Times (x%)
DECLARE SUB STRLEN (s$)
DECLARE SUB My.Proc (x%)
DECLARE SUB my_proc (x%)
DECLARE FUNCTION Rax& (x&)
n% = 3
times n%
PRINT n%
strlen "abc"
My.Proc 1
MY_PROC 2
PRINT rax&(20)
