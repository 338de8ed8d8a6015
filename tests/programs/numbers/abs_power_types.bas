' ABS keeps its argument's type; ^ is SINGLE unless an operand is DOUBLE.
x = 2.49: PRINT ABS(x); ABS(-2.49)
y! = 1.1: PRINT y! ^ 2
PRINT 2 ^ 0.5
d# = 2: PRINT d# ^ 0.5; 2 ^ 0.5#
PRINT ABS(-3); ABS(-70000); ABS(-1.5#); ABS(-2.5@)
n% = 3: PRINT n% ^ 2; 10 ^ 20
CONST C = 2 ^ 0.5
PRINT C; ABS(-1.1)
