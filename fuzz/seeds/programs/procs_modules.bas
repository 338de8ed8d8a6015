' Procedures of another module, declared here: arguments pass by reference across modules.
DECLARE SUB Greet (who$, count%)
DECLARE FUNCTION Cube# (x#)
n% = 0
Greet "modules", n%
Greet "again", n%
PRINT n%; Cube#(1.5)
