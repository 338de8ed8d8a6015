' An exponent without digits is none: 1E@ is the CURRENCY 1.
PRINT 1E@; 2.5E+@; 3e-@ * 2; LEN(1E@)
