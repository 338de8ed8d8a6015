' _MOUSEMOVE puts the pointer on a point of the screen, which _MOUSEX and _MOUSEY then read;
' a point off the screen goes to its nearest edge. SCREEN 13 is shown twice its size.
OPEN "result.txt" FOR OUTPUT AS #1
SCREEN 12
_MOUSEMOVE 100, 50
DO WHILE _MOUSEINPUT: LOOP
PRINT #1, _MOUSEX; _MOUSEY
SCREEN 13
_MOUSEMOVE 160, 99
DO WHILE _MOUSEINPUT: LOOP
PRINT #1, _MOUSEX; _MOUSEY
_MOUSEMOVE 5000, -3
DO WHILE _MOUSEINPUT: LOOP
PRINT #1, _MOUSEX; _MOUSEY
CLOSE #1
SYSTEM
