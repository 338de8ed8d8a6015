' 1,000 frames of a full-screen 640x480 animation, shown with _DISPLAY and no _LIMIT;
' the frames per second end up on the first text row.
SCREEN _NEWIMAGE(640, 480, 32)
_DISPLAY
start! = TIMER
FOR f = 1 TO 1000
    LINE (0, 0)-(639, 479), _RGB32(0, 0, f MOD 128), BF
    FOR b = 0 TO 9
        x = (f * (b + 3) + b * 61) MOD 600
        y = (f * (b + 1) + b * 37) MOD 440
        LINE (x, y)-STEP(39, 39), _RGB32(25 * b, 255 - 25 * b, 128), BF
        CIRCLE (320, 240), 20 + b * 20 + f MOD 20, _RGB32(255, 255, 255)
    NEXT
    _DISPLAY
NEXT
elapsed! = TIMER - start!
IF elapsed! <= 0 THEN elapsed! = 0.001
LOCATE 1, 1: PRINT "fps"; INT(1000 / elapsed!)
SYSTEM
