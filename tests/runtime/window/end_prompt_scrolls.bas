' A program whose output reaches the last row: the end prompt scrolls it up instead of covering it
FOR i = 1 TO 24
    PRINT "line"; i
NEXT
PRINT "last row";
