' A form with a text box, a label and a button whose Click copies the text into the label.
DIM SHARED changes AS INTEGER
FORM Form1
TEXTBOX txtName
LABEL lblShow
COMMAND BUTTON cmdOK

Form1.CAPTION = "Greeting"
Form1.WIDTH = 300
Form1.HEIGHT = 120
txtName.MOVE 10, 10, 150, 24
lblShow.MOVE 10, 50, 200, 24
lblShow.CAPTION = ""
txtName.TEXT = "x"
txtName.TEXT = ""
cmdOK.CAPTION = "OK"
cmdOK.MOVE 180, 10, 100, 24
PRINT "caption "; Form1.CAPTION
PRINT "size"; Form1.WIDTH; Form1.HEIGHT
PRINT "button at"; cmdOK.LEFT; cmdOK.TOP; cmdOK.WIDTH; cmdOK.HEIGHT
PRINT "visible"; cmdOK.VISIBLE; " enabled"; cmdOK.ENABLED

SUB cmdOK_Click
    lblShow.CAPTION = txtName.TEXT
    PRINT "label now: "; lblShow.CAPTION; " after"; changes; "changes"
END SUB

SUB txtName_Change
    changes = changes + 1
    PRINT "text now: "; txtName.text$
END SUB

SUB Form1_Unload
    PRINT "unloading"
END SUB
