' Outside a CONST the grey-level form of _RGB32 is not built, constant argument or not; nor is
' the form with two arguments (grey level and alpha).
g = 128
PRINT _RGB32(128)
PRINT _RGB32(g)
PRINT _RGB32(g, 255)
