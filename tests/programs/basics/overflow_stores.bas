' A store into an INTEGER or LONG place outside its classic range is Overflow at that statement,
' and the place keeps its value; intermediate results may be wider, and the extension kinds wrap.
TYPE Pair
  i AS INTEGER
  l AS LONG
END TYPE
DECLARE SUB Fill (w() AS _UNSIGNED INTEGER)
DIM a%(2), r AS Pair, rs(1) AS Pair, w(1) AS _UNSIGNED INTEGER
ON ERROR GOTO Trap
a% = 32767: a% = 32768: PRINT "a% ="; a%
a% = -32768: a% = -32769: PRINT "a% ="; a%
a% = 32767.4: a% = 32767.5: PRINT "a% ="; a%
b& = 40000: a% = b&: PRINT "a% ="; a%
b& = -2147483648#: b& = 2147483648#: PRINT "b& ="; b&
b& = 40000 * 60000: PRINT "b& ="; b&
b& = 1E+300: PRINT "b& ="; b&
a%(1) = 7: a%(1) = 40000: PRINT "a%(1) ="; a%(1)
r.i = 7: r.i = 70000: PRINT "r.i ="; r.i
r.l = 7: r.l = 3E+09: PRINT "r.l ="; r.l
rs(1).i = 7: rs(1).i = -40000: PRINT "rs(1).i ="; rs(1).i
n% = 300: PRINT "wide:"; n% * n%
PRINT "CINT:"; CINT(-32768.4); CINT(32766.5): a% = CINT(32767.5): PRINT "a% ="; a%
PRINT "CLNG:"; CLNG(-2147483648.4#): b& = CLNG(2147483647.5#): PRINT "b& ="; b&
c&& = 5000000000: b& = CLNG(c&&): PRINT "b& ="; b&
READ a%: PRINT "READ a% ="; a%
READ a%: PRINT "READ a% ="; a%
y%% = 300: u~% = 70000: v~& = -1: w&& = c&& * 3
PRINT "wrapping:"; y%%; u~%; v~&; w&&
Fill w(): PRINT "array parameter:"; w(1)
END

Trap:
PRINT "Overflow:"; ERR
RESUME NEXT

DATA -32768, 32768

SUB Fill (w() AS _UNSIGNED INTEGER)
  w(1) = 65535
END SUB
