' BSAVE writes an array as classic memory: two bytes an INTEGER, four a LONG; BLOAD reads them
' back into elements of any width.
DIM a%(3)
a%(0) = 1: a%(1) = -2: a%(2) = 300: a%(3) = &H7FFF
BSAVE "INT.BIN", VARPTR(a%(0)), 8
DIM b&(1)
BLOAD "INT.BIN", VARPTR(b&(0))
PRINT b&(0); HEX$(b&(1))
DIM c%(4)
BLOAD "INT.BIN", VARPTR(c%(1))
PRINT c%(0); c%(1); c%(2); c%(3); c%(4)
DIM s!(1)
s!(0) = 1.5: s!(1) = -2
BSAVE "SNG.BIN", VARPTR(s!(0)), 8
BLOAD "SNG.BIN", VARPTR(b&(0))
PRINT HEX$(b&(0)); " "; HEX$(b&(1))
' an odd length keeps the rest of the last element
a%(0) = &H1234
BSAVE "ODD.BIN", VARPTR(a%(0)), 1
c%(0) = &H7F00
BLOAD "ODD.BIN", VARPTR(c%(0))
PRINT HEX$(c%(0))
