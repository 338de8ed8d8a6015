' _ANDALSO and _ORELSE evaluate their right side only when the left one does not decide.
DECLARE FUNCTION Seen% (n AS INTEGER)
DECLARE FUNCTION Depth% (n AS INTEGER)
DIM a(1 TO 3) AS INTEGER
a(1) = 4: a(2) = 5: a(3) = 6

PRINT "0 _ANDALSO:"; 0 _ANDALSO Seen(1)
PRINT "2 _ANDALSO:"; 2 _ANDALSO Seen(3)
PRINT "2 _ANDALSO 0:"; 2 _ANDALSO Seen(0)
PRINT "5 _ORELSE:"; 5 _ORELSE Seen(0)
PRINT "0 _ORELSE:"; 0 _ORELSE Seen(7)
PRINT "0 _ORELSE 0:"; 0 _ORELSE Seen(0)
PRINT "0.25 _ANDALSO:"; 0.25 _ANDALSO Seen(1)
c@ = 0.5
PRINT "0.5@ _ORELSE:"; c@ _ORELSE Seen(0)
PRINT "big _ANDALSO:"; 4294967296& * 2 _ANDALSO Seen(1)

' AND binds tighter than OR: 0 _ANDALSO x OR 1 is (0 _ANDALSO x) OR 1.
PRINT "mixed:"; 0 _ANDALSO Seen(9) OR 1
PRINT "nested:"; Seen(1) _ANDALSO (Seen(0) _ORELSE Seen(2))

' The guard keeps the index inside the array's bounds.
i = 1
WHILE i <= 3 _ANDALSO a(i) > 0
    i = i + 1
WEND
PRINT "while stopped at"; i

i = 3
DO UNTIL i < 1 _ORELSE a(i) = 5
    i = i - 1
LOOP
PRINT "do stopped at"; i

IF i > 5 _ANDALSO a(i) THEN PRINT "wrong" ELSE PRINT "if skipped the element"
IF i = 2 _ANDALSO a(i) = 5 THEN PRINT "if took both"

PRINT "recursion:"; Depth(3)

FUNCTION Depth% (n AS INTEGER)
    Depth% = n > 0 _ANDALSO Depth(n - 1) = 0
END FUNCTION

FUNCTION Seen% (n AS INTEGER)
    PRINT "[seen"; n; "]";
    Seen% = n
END FUNCTION
