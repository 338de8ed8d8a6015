' The step that takes an INTEGER counter past 32767 is Overflow at NEXT.
FOR i% = 32765 TO 32767
  PRINT i%;
NEXT i%
PRINT "never"
