' LINE's style word (bit 15 first, repeating along the line) and DRAW's
' turns (A, TA counter-clockwise) and scale (S: a unit is S/4 pixels), probed pixel by pixel.
DIM SHARED report$
DECLARE SUB Row (what$, y, x0, x1, pattern$)
DECLARE SUB Col (what$, x, y0, y1, pattern$)
SCREEN 12
LINE (10, 10)-(29, 10), 15, , &HF0F0
Row "style F0F0", 10, 10, 30, "111100001111000011110"
LINE (10, 20)-(29, 20), 15, , &HCCCC
Row "style CCCC", 20, 10, 29, "11001100110011001100"
LINE (10, 40)-(25, 40), 15, , &H8001
Row "style 8001", 40, 10, 27, "100000000000000100"
DRAW "C15 BM100,100 S8 R3"
Row "scale 8", 100, 99, 108, "0111111100"
DRAW "BM200,100 S4 A1 U5"
Row "A1 turns up into left", 100, 193, 201, "001111110"
DRAW "BM300,100 TA180 R4"
Row "TA180 turns right into left", 100, 294, 301, "00111110"
DRAW "BM400,100 TA0 A3 R3"
Col "A3 turns right into down", 400, 99, 105, "0111100"
DRAW "BM500,100 A0 S12 D2"
Col "scale 12 down", 500, 99, 108, "0111111100"
' text drawn on the page would change the pixels probed, so it comes last
PRINT report$; "line and draw probes done"
END

SUB Row (what$, y, x0, x1, pattern$)
  ' pattern$ holds one "1" or "0" a pixel from x0 on
  FOR x = x0 TO x1
    want = 0
    IF MID$(pattern$, x - x0 + 1, 1) = "1" THEN want = 15
    IF POINT(x, y) <> want THEN report$ = report$ + what$ + " at" + STR$(x) + STR$(y) + " is" + STR$(POINT(x, y)) + CHR$(10): EXIT SUB
  NEXT
END SUB

SUB Col (what$, x, y0, y1, pattern$)
  FOR y = y0 TO y1
    want = 0
    IF MID$(pattern$, y - y0 + 1, 1) = "1" THEN want = 15
    IF POINT(x, y) <> want THEN report$ = report$ + what$ + " at" + STR$(x) + STR$(y) + " is" + STR$(POINT(x, y)) + CHR$(10): EXIT SUB
  NEXT
END SUB
