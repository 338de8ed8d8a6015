' Circles far larger than the screen take as long as their visible part: a radius of a billion
' around the centre shows nothing, arcs of huge circles whose edge crosses the screen are drawn
' there, and a flat ellipse a billion pixels long is the line it is on the screen.
SCREEN 13
CIRCLE (160, 100), 1E+09, 2
CIRCLE (160, 100 + 2000), 2000 - 40, 14, , , 1
CIRCLE (160 - 50000, 100), 50000 + 150, 12, , , 1
CIRCLE (160, 100), 1E+09, 10, 0.5, 2.5
CIRCLE (160, 180), 1E+09, 11, , , 0
CIRCLE (160, 100), 30, 15
PRINT "drawn"
