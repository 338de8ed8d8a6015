' Reading and setting properties: positions and sizes, MOVE with fewer arguments, truth values,
' numbers as captions, text as numbers, and controls after UNLOAD.
FORM Form1
LABEL lblA
TEXTBOX txtB
CHECKBOX chkC
Form1.WIDTH = 200: Form1.HEIGHT = 150
Form1.LEFT = 30: Form1.TOP = 40
PRINT "form"; Form1.LEFT; Form1.TOP; Form1.WIDTH; Form1.HEIGHT
PRINT "label"; lblA.LEFT; lblA.TOP; lblA.WIDTH; lblA.HEIGHT
lblA.MOVE 5, 6
PRINT "moved"; lblA.LEFT; lblA.TOP; lblA.WIDTH; lblA.HEIGHT
lblA.MOVE 1, 2, 3, 4
PRINT "moved"; lblA.LEFT; lblA.TOP; lblA.WIDTH; lblA.HEIGHT
lblA.CAPTION = 42
PRINT "caption ["; lblA.CAPTION; "]"
lblA.Caption$ = "Fee " + CHR$(156)
PRINT "caption ["; lblA.CAPTION; "]"; LEN(lblA.CAPTION)
txtB.TEXT = 2.5
PRINT "text ["; txtB.TEXT; "]"
chkC.VALUE = "7"
PRINT "check"; chkC.VALUE
chkC.VALUE = 0
PRINT "check"; chkC.VALUE
txtB.ENABLED = 0: lblA.VISIBLE = FALSE
PRINT "enabled"; txtB.ENABLED; chkC.ENABLED; " visible"; lblA.VISIBLE; chkC.VISIBLE
txtB.UNLOAD
PRINT "unloaded ["; txtB.TEXT; "]"; txtB.WIDTH
UNLOAD Form1
PRINT "form gone ["; lblA.CAPTION; "]"; Form1.WIDTH

SUB Form1_Unload
    PRINT "unload event"
END SUB
