' _RGB32 with one argument is the grey of that level, with two the grey and an alpha; outside a
' CONST each level is kept to 0 .. 255 as in the form with three.
g = 128
PRINT HEX$(_RGB32(128)); " "; HEX$(_RGB32(g)); " "; HEX$(_RGB32(g, 64))
PRINT HEX$(_RGB32(300)); " "; HEX$(_RGB32(-5, 300))
PRINT _RGB32(g) = _RGB32(g, g, g); _RGB32(g, 64) = _RGB32(g, g, g, 64)
