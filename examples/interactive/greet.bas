' An interactive program: a framed title, a question, and a table read from DATA.
' In its window it waits for a key at the end; with its input redirected it reads the replies.
CLS
COLOR 14, 1
LOCATE 2, 20: PRINT "╔══════════════════════════════════════╗"
LOCATE 3, 20: PRINT "║      TarselBASIC interactive demo    ║"
LOCATE 4, 20: PRINT "╚══════════════════════════════════════╝"
COLOR 7, 0
LOCATE 6, 1
INPUT "What is your name"; N$
INPUT "How many planets shall I list (1-4)"; K%
PRINT
COLOR 15, 0
PRINT "Hello, "; N$; "! Here they are:"
COLOR 10, 0
FOR I% = 1 TO K%
    READ P$, D#
    PRINT P$, D#; "AU"
NEXT
COLOR 7, 0
DATA Mercury, .387, Venus, .723, Earth, 1, Mars, 1.524
