' Damaged font files give -1 and never a crash: cut short, a table or a glyph outline placed
' beyond the end, another kind of font, an empty file
DECLARE FUNCTION TryFont& (bytes AS STRING)
DECLARE FUNCTION Be32& (s AS STRING, at AS LONG)
DECLARE FUNCTION Patched$ (s AS STRING, at AS LONG, piece AS STRING)
OPEN "Z:\usr\share\fonts\truetype\dejavu\DejaVuSans.ttf" FOR BINARY AS #1
whole$ = SPACE$(LOF(1))
GET #1, , whole$
CLOSE #1
PRINT "whole:"; TryFont&(whole$) > 0
PRINT "cut short:"; TryFont&(LEFT$(whole$, 5000))
PRINT "header only:"; TryFont&(LEFT$(whole$, 12))
PRINT "empty:"; TryFont&("")
PRINT "other kind:"; TryFont&(Patched$(whole$, 1, "OTTO"))
PRINT "table past the end:"; TryFont&(Patched$(whole$, 12 + 9, CHR$(127) + STRING$(3, 0)))
tables = ASC(MID$(whole$, 5, 1)) * 256 + ASC(MID$(whole$, 6, 1))
FOR i = 0 TO tables - 1
    entry = 13 + 16 * i
    IF MID$(whole$, entry, 4) = "loca" THEN loca& = Be32&(whole$, entry + 8)
NEXT
PRINT "outline past its table:"; TryFont&(Patched$(whole$, loca& + 1 + 4 * 36, CHR$(127) + STRING$(3, 255)))
END

FUNCTION Be32& (s AS STRING, at AS LONG)
    v& = 0
    FOR k = 0 TO 3: v& = v& * 256 + ASC(MID$(s, at + k, 1)): NEXT
    Be32& = v&
END FUNCTION

FUNCTION Patched$ (s AS STRING, at AS LONG, piece AS STRING)
    Patched$ = LEFT$(s, at - 1) + piece + MID$(s, at + LEN(piece))
END FUNCTION

FUNCTION TryFont& (bytes AS STRING)
    OPEN "damaged.ttf" FOR OUTPUT AS #2
    PRINT #2, bytes;
    CLOSE #2
    TryFont& = _LOADFONT("damaged.ttf", 16)
END FUNCTION
