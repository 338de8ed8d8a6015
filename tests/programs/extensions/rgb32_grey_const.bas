' In a CONST, _RGB32 with one argument is the grey of that level (its low 8 bits); a second
' argument is the alpha.
CONST GREY = _RGB32(128), BLACK = _RGB32(0), WHITE = _RGB32(255), WRAPPED = _RGB32(300)
PRINT HEX$(GREY); " "; HEX$(BLACK); " "; HEX$(WHITE); " "; HEX$(WRAPPED)
PRINT GREY = _RGB32(128, 128, 128)
CONST GLASS = _RGB32(128, 300)
PRINT HEX$(GLASS)
