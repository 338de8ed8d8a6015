$NOPREFIX
x = NEWIMAGE(1, 2, 32): y~% = 5~%: z`8 = 1
PRINT "open