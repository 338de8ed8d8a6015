' CIRCLE's aspect: below 1 the x radius is the radius and y shrinks; above 1 the y radius is the
' radius and x shrinks. Arcs run counter-clockwise from start to end; a negative angle draws a
' radius to that point too. Probed at the extreme points, which are exact on any circle.
DIM SHARED report$
DECLARE SUB Probe (what$, x, y, want)
SCREEN 12
CIRCLE (100, 100), 40, 15, , , .5
Probe "aspect .5 right", 140, 100, 15
Probe "aspect .5 top", 100, 80, 15
Probe "aspect .5 inside top", 100, 81, 0
Probe "aspect .5 outside right", 141, 100, 0
CIRCLE (300, 100), 40, 14, , , 2
Probe "aspect 2 top", 300, 60, 14
Probe "aspect 2 bottom", 300, 140, 14
Probe "aspect 2 right", 320, 100, 14
Probe "aspect 2 outside right", 321, 100, 0
Probe "aspect 2 outside top", 300, 59, 0
CONST PI = 3.141592653589793#
CIRCLE (100, 300), 40, 13, 0, PI / 2
Probe "arc start", 140, 300, 13
Probe "arc end", 100, 260, 13
Probe "arc not left", 60, 300, 0
Probe "arc not bottom", 100, 340, 0
CIRCLE (300, 300), 40, 12, -PI / 2, -PI
Probe "sector top", 300, 260, 12
Probe "sector left", 260, 300, 12
Probe "sector radius up", 300, 280, 12
Probe "sector radius left", 280, 300, 12
Probe "sector not right", 340, 300, 0
Probe "sector not below", 300, 320, 0
' text drawn on the page would change the pixels probed, so it comes last
PRINT report$; "circle probes done"
END

SUB Probe (what$, x, y, want)
  IF POINT(x, y) <> want THEN report$ = report$ + what$ + " at" + STR$(x) + STR$(y) + " is" + STR$(POINT(x, y)) + CHR$(10)
END SUB
