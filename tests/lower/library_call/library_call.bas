' Functions of a C DLL declared in a DECLARE LIBRARY block: arguments pass by value, converted
' to the declared types, and an INTEGER result is narrowed to 16 bits.
DECLARE LIBRARY "./mathlib"
    FUNCTION add_ints& (BYVAL a AS LONG, BYVAL b AS LONG)
    FUNCTION scale# (BYVAL x AS DOUBLE, BYVAL by AS DOUBLE)
    FUNCTION text_length% (s AS STRING)
    FUNCTION wide_value% ()
END DECLARE

PRINT add_ints&(40, 2.4)
PRINT scale#(1.5, 4)
t$ = "hello"
PRINT text_length%(t$ + " world"); text_length%("")
PRINT wide_value%
CALL add_ints&(1, 2)
