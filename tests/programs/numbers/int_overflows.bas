' LONG \ LONG is a whole number of 64 bits, as a sum is (Overflow when stored into a LONG); whole
' units into CURRENCY and results stored into SINGLE stay in range or are Overflow.
ON ERROR GOTO h
PRINT -2147483648& \ -1
a& = -2147483648: b& = -1: PRINT a& \ b&: c& = a& \ b&
x@ = 922337203685477 * 100: PRINT x@
n&& = -922337203685478: x@ = n&&: PRINT x@
x! = 3.4E38 * 10: PRINT x!
d# = 1D+300: y! = d#: PRINT y!
PRINT 7& \ 2; -2147483648& \ 1; a& MOD b&; 9000000000&& \ -1
z@ = 922337203685477: PRINT z@
s! = 3.4E38 / 2: t! = d# / 1D+299: PRINT s!; t!; y!
PRINT "end"
END
h: PRINT "error"; ERR: RESUME NEXT
