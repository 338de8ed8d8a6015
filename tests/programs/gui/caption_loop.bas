' Setting captions in a loop keeps the program's memory flat: each text set is released after use,
' whether it was built from strings or from a number.
DECLARE LIBRARY
    FUNCTION rt_working_set_kb& ()
END DECLARE

FORM Form1
LABEL lblCount
FOR i& = 1 TO 1000
    lblCount.CAPTION = "warm" + STR$(i&)
NEXT
before& = rt_working_set_kb&
FOR i& = 1 TO 200000
    lblCount.CAPTION = "count" + STR$(i&)
    lblCount.CAPTION = i& / 4
NEXT
grown& = rt_working_set_kb& - before&
IF grown& < 4096 THEN PRINT "flat" ELSE PRINT "grew by"; grown&; "KiB"
PRINT lblCount.CAPTION
UNLOAD Form1
