' CLOCKGAME.BAS - a catch-the-falling-letters game driven by event traps
' ON TIMER moves the letters and updates the clock; ON KEY catches the arrow
' keys, F1 pauses and F10 quits.
DEFINT A-Z
DECLARE SUB DrawScreen ()
DECLARE SUB DrawPaddle ()
DECLARE SUB NewLetter (i AS INTEGER)
DECLARE SUB ShowStatus ()
DECLARE SUB SaveHighScore ()
DECLARE FUNCTION HighScore% ()

CONST MAXLETTERS = 5
CONST LEFTKEY = 12
CONST RIGHTKEY = 13
CONST PAUSEKEY = 1
CONST QUITKEY = 10
CONST TOPROW = 3
CONST BOTTOMROW = 22

DIM SHARED letterCol(1 TO MAXLETTERS), letterRow(1 TO MAXLETTERS)
DIM SHARED letterChar$(1 TO MAXLETTERS)
DIM SHARED paddle, score, missed, ticks, paused, finished
DIM SHARED best

RANDOMIZE TIMER
best = HighScore%
paddle = 40

' user-defined keys: A and D as well as the arrows
KEY 15, CHR$(0) + CHR$(30)
KEY 16, CHR$(0) + CHR$(32)
KEY OFF

ON KEY(LEFTKEY) GOSUB MoveLeft
ON KEY(RIGHTKEY) GOSUB MoveRight
ON KEY(15) GOSUB MoveLeft
ON KEY(16) GOSUB MoveRight
ON KEY(PAUSEKEY) GOSUB TogglePause
ON KEY(QUITKEY) GOSUB QuitGame
ON TIMER(0.25) GOSUB Tick

KEY(LEFTKEY) ON
KEY(RIGHTKEY) ON
KEY(15) ON
KEY(16) ON
KEY(PAUSEKEY) ON
KEY(QUITKEY) ON

DrawScreen
FOR i = 1 TO MAXLETTERS
    NewLetter i
NEXT i
TIMER ON

DO
    ' the main loop only idles; everything happens in the trap handlers
    SLEEP 1
    IF missed >= 10 THEN finished = -1
LOOP UNTIL finished

TIMER OFF
KEY(LEFTKEY) OFF
KEY(RIGHTKEY) OFF
KEY(15) OFF
KEY(16) OFF
KEY(PAUSEKEY) OFF
KEY(QUITKEY) OFF
KEY ON

COLOR 15, 4
LOCATE 12, 30
PRINT " G A M E   O V E R "
COLOR 7, 0
LOCATE 14, 30
PRINT USING "Score: #####"; score
IF score > best THEN
    LOCATE 15, 30
    PRINT "A new high score!"
    SaveHighScore
END IF
LOCATE 24, 1
END

Tick:
    IF paused THEN RETURN
    ticks = ticks + 1
    FOR i = 1 TO MAXLETTERS
        LOCATE letterRow(i), letterCol(i)
        PRINT " ";
        letterRow(i) = letterRow(i) + 1
        IF letterRow(i) = BOTTOMROW THEN
            IF ABS(letterCol(i) - paddle) <= 2 THEN
                score = score + 10
                SOUND 880, 1
            ELSE
                missed = missed + 1
                SOUND 110, 2
            END IF
            NewLetter i
        END IF
        LOCATE letterRow(i), letterCol(i)
        COLOR 10
        PRINT letterChar$(i);
    NEXT i
    IF ticks MOD 4 = 0 THEN ShowStatus
    RETURN

MoveLeft:
    IF paddle > 3 AND NOT paused THEN paddle = paddle - 2: DrawPaddle
    RETURN

MoveRight:
    IF paddle < 77 AND NOT paused THEN paddle = paddle + 2: DrawPaddle
    RETURN

TogglePause:
    paused = NOT paused
    IF paused THEN
        TIMER STOP
        LOCATE 1, 70: PRINT "PAUSED";
    ELSE
        LOCATE 1, 70: PRINT "      ";
        TIMER ON
    END IF
    RETURN

QuitGame:
    finished = -1
    RETURN

SUB DrawPaddle
    LOCATE BOTTOMROW, 1
    PRINT SPACE$(80);
    LOCATE BOTTOMROW, paddle - 2
    COLOR 14
    PRINT "=====";
    COLOR 7
END SUB

SUB DrawScreen
    SCREEN 0
    WIDTH 80, 25
    VIEW PRINT 1 TO 25
    CLS
    COLOR 15, 1
    LOCATE 1, 1
    PRINT SPACE$(80);
    LOCATE 1, 3
    PRINT "CATCH THE LETTERS   <- ->: move   F1: pause   F10: quit";
    COLOR 7, 0
    LOCATE BOTTOMROW + 1, 1
    PRINT STRING$(80, 196);
    DrawPaddle
    ShowStatus
END SUB

FUNCTION HighScore%
    HighScore% = 0
    IF _FILEEXISTS("CLOCKGAM.HI") THEN
        OPEN "CLOCKGAM.HI" FOR INPUT AS #1
        IF NOT EOF(1) THEN INPUT #1, h
        CLOSE #1
        HighScore% = h
    END IF
END FUNCTION

SUB NewLetter (i AS INTEGER)
    letterRow(i) = TOPROW + INT(RND * 4)
    letterCol(i) = 3 + INT(RND * 75)
    letterChar$(i) = CHR$(65 + INT(RND * 26))
END SUB

SUB SaveHighScore
    OPEN "CLOCKGAM.HI" FOR OUTPUT AS #1
    PRINT #1, score
    CLOSE #1
END SUB

SUB ShowStatus
    COLOR 11
    LOCATE 24, 2
    PRINT USING "Score ##### Missed ## Best ##### Time "; score; missed; best;
    PRINT TIME$;
    COLOR 7
END SUB
