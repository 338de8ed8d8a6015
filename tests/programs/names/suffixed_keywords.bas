' VARPTR, CVSMBF and CVDMBF written with a suffix are those functions.
y = 5
PRINT cvsmbf!(MKSMBF$(2.5)); cvdmbf#(MKDMBF$(1.25)); cvsmbf%(MKSMBF$(-3)); CVDMBF(MKDMBF$(7))
PRINT varptr&(y) = VARPTR(y)
