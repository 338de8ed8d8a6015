' Names that differ only in "." and "_", in a suffix and its spelled ending, or in a trailing
' "_", are different procedures and variables.
DIM SHARED a.b, a_b
DIM SHARED count%, count_i16%
SUB My.Sub: PRINT "My.Sub"; a.b: END SUB
SUB My_Sub: PRINT "My_Sub"; a_b: END SUB
FUNCTION f.g% (): f.g% = 1: END FUNCTION
FUNCTION f_g% (): f_g% = 2: END FUNCTION
FUNCTION Total& (): Total& = count% + count_i16%: END FUNCTION

a.b = 1: a_b = 2
count% = 10: count_i16% = 20
My.Sub
My_Sub
PRINT f.g%(); f_g%(); Total&
x_ = 5: x = 6
PRINT x_; x
