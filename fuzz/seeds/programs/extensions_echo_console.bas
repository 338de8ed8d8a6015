' _ECHO writes whole lines to standard output; _CONSOLEINPUT and _CINP read it as key events.
PRINT "printed"
_ECHO "echoed"
_ECHO 12.5
_ECHO "a" + CHR$(0) + "b"
n = 0
DO
    kind = _CONSOLEINPUT
    IF kind = 1 THEN
        c = _CINP
        PRINT c;
        n = n + 1
    END IF
LOOP UNTIL c = -1 OR kind = 0
PRINT
PRINT "events:"; n; " then:"; _CONSOLEINPUT; _CINP
