' A parameter named twice is a duplicate definition at the second: x and x where SINGLE is the
' default, a name declared AS a type with any suffix. x% beside x$, and n beside the array n(),
' are two parameters.
SUB S (x, y, x)
END SUB
FUNCTION F! (count AS INTEGER, count%, n, n())
END FUNCTION
DECLARE SUB Q (a$, b, A$)
