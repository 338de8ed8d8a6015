' GFXDEMO.BAS - a tour of the graphics and sound statements
' Each scene waits for a key; Esc ends the tour.
DEFINT A-Z
DECLARE SUB WaitKey ()
DECLARE SUB Title (t$)
DECLARE SUB Starfield ()
DECLARE SUB Boxes ()
DECLARE SUB Circles ()
DECLARE SUB House ()
DECLARE SUB Turtle ()
DECLARE SUB Sprites ()
DECLARE SUB PaletteCycle ()
DECLARE SUB Plotter ()
DECLARE SUB Music ()

DIM SHARED quit
CONST PI = 3.141593

SCREEN 12
WINDOW
VIEW
CLS
RANDOMIZE TIMER

Starfield
IF NOT quit THEN Boxes
IF NOT quit THEN Circles
IF NOT quit THEN House
IF NOT quit THEN Turtle
IF NOT quit THEN Sprites
IF NOT quit THEN PaletteCycle
IF NOT quit THEN Plotter
IF NOT quit THEN Music

SCREEN 0
WIDTH 80, 25
COLOR 7, 0
CLS
PRINT "Thanks for watching."
END

SUB Boxes
    Title "Lines and boxes"
    FOR i = 0 TO 40
        LINE (i * 8, i * 6)-(639 - i * 8, 479 - i * 6), i MOD 16, B
    NEXT i
    FOR i = 1 TO 60
        x = RND * 600: y = RND * 440
        LINE (x, y)-STEP(RND * 40, RND * 40), RND * 15, BF
    NEXT i
    LINE (0, 0)-(639, 479), 15, , &HAAAA
    LINE -(0, 479), 14
    LINE STEP(0, 0)-STEP(639, -479), 13
    WaitKey
END SUB

SUB Circles
    Title "Circles, arcs and ellipses"
    FOR r = 10 TO 200 STEP 10
        CIRCLE (320, 240), r, r \ 10
    NEXT r
    CIRCLE (100, 100), 60, 12, 0, PI
    CIRCLE (540, 100), 60, 10, PI, 2 * PI
    CIRCLE (100, 380), 80, 11, , , 0.5
    CIRCLE (540, 380), 40, 9, , , 2
    CIRCLE STEP(-100, 0), 30, 14, -PI / 4, -3 * PI / 4
    PAINT (320, 240), 4, 9
    WaitKey
END SUB

SUB House
    Title "A house, painted"
    ' walls and roof
    LINE (200, 250)-(440, 420), 6, B
    LINE (200, 250)-(320, 150), 4
    LINE -(440, 250), 4
    LINE (200, 250)-(440, 250), 4
    PAINT (320, 200), 4, 4
    PAINT (320, 300), 6, 6
    ' door and windows
    LINE (295, 340)-(345, 420), 8, BF
    PSET (335, 380), 14
    LINE (220, 280)-(270, 320), 11, BF
    LINE (370, 280)-(420, 320), 11, BF
    LINE (245, 280)-(245, 320), 0
    LINE (395, 280)-(395, 320), 0
    ' sun and grass
    CIRCLE (560, 80), 40, 14
    PAINT (560, 80), 14, 14
    LINE (0, 421)-(639, 479), 2, BF
    FOR i = 1 TO 200
        PSET (RND * 639, 421 + RND * 58), 10
        PRESET STEP(1, -1)
    NEXT i
    WaitKey
END SUB

SUB Music
    Title "Music"
    LOCATE 10, 30: PRINT "Playing a tune..."
    PLAY "T160 O3 L8 E D C D E E E4 D D D4 E G G4"
    PLAY "MB O4 L16 C D E F G A B > C"
    tune$ = "O2 L4 C E G > C"
    PLAY tune$
    FOR f = 200 TO 1200 STEP 100
        SOUND f, 1
    NEXT f
    SOUND 32767, 1
    BEEP
    WaitKey
END SUB

SUB PaletteCycle
    Title "Palette cycling"
    FOR i = 1 TO 15
        LINE (i * 40, 100)-(i * 40 + 35, 400), i, BF
    NEXT i
    FOR t = 1 TO 3
        FOR c = 1 TO 15
            PALETTE c, (c + t) MOD 16
        NEXT c
        _DELAY 0.2
    NEXT t
    PALETTE
    WaitKey
END SUB

SUB Plotter
    Title "A function plot in world coordinates"
    VIEW (40, 40)-(600, 440), 0, 15
    WINDOW (-2 * PI, -1.5)-(2 * PI, 1.5)
    LINE (-2 * PI, 0)-(2 * PI, 0), 8
    LINE (0, -1.5)-(0, 1.5), 8
    PSET (-2 * PI, SIN(-2 * PI)), 14
    FOR i = -200 TO 200
        x! = i * PI / 100
        LINE -(x!, SIN(x!) * COS(x! / 3)), 14
    NEXT i
    WINDOW
    VIEW
    WaitKey
END SUB

SUB Sprites
    Title "GET and PUT"
    DIM ball(1 TO 400) AS INTEGER
    CIRCLE (20, 20), 15, 12
    PAINT (20, 20), 12, 12
    CIRCLE (15, 15), 4, 15
    GET (4, 4)-(36, 36), ball
    LINE (0, 0)-(40, 40), 0, BF
    x = 50: y = 100: dx = 4: dy = 3
    FOR frame = 1 TO 300
        PUT (x, y), ball, XOR
        x = x + dx: y = y + dy
        IF x < 0 OR x > 600 THEN dx = -dx
        IF y < 40 OR y > 440 THEN dy = -dy
        PUT (x, y), ball, XOR
        _LIMIT 60
        IF INKEY$ = CHR$(27) THEN quit = -1: EXIT FOR
    NEXT frame
    PUT (x, y), ball, PSET
    PUT STEP(10, 10), ball, _CLIP OR
    WaitKey
END SUB

SUB Starfield
    Title "Stars"
    FOR i = 1 TO 400
        PSET (RND * 639, 40 + RND * 439), 7 + 8 * (RND > 0.8)
    NEXT i
    COLOR 15
    LOCATE 28, 25
    PRINT "Press a key for the next scene";
    WaitKey
END SUB

SUB Title (t$)
    CLS
    COLOR 14
    LOCATE 1, (80 - LEN(t$)) \ 2
    PRINT t$
    LINE (0, 18)-(639, 18), 14
END SUB

SUB Turtle
    Title "DRAW: turtle graphics"
    DRAW "BM320,240"
    DRAW "C10 U50 R50 D50 L50"
    DRAW "BM100,300 C12"
    FOR a = 0 TO 360 STEP 30
        DRAW "TA" + STR$(a) + " U40 BD40"
    NEXT a
    DRAW "BM500,300 C13 E20 F20 G20 H20"
    DRAW "BM520,300 P13,13"
    star$ = "C14 R30 F10 G10 L30 H10 E10"
    DRAW "BM450,400" + star$
    DRAW "S8 BM50,100 C11 R20 D20 L20 U20"
    WaitKey
END SUB

SUB WaitKey
    DO
        k$ = INKEY$
    LOOP WHILE k$ = ""
    IF k$ = CHR$(27) THEN quit = -1
END SUB
