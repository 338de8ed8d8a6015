' A form with a check box and a group of option buttons; the main program waits for Apply with
' DOEVENTS, then reads the choices, and the form goes on serving events until it is closed.
DIM SHARED applied AS INTEGER
FORM Form1
CHECKBOX chkBold
OPTION BUTTON optSmall, optLarge
RADIOBUTTON optRed, optBlue
COMMAND BUTTON cmdApply

Form1.CAPTION = "Choices"
Form1.MOVE 0, 0, 240, 200
chkBold.CAPTION = "Bold"
optSmall.CAPTION = "Small": optLarge.CAPTION = "Large"
optRed.CAPTION = "Red": optBlue.CAPTION = "Blue"
optRed.GROUP = 1: optBlue.GROUP = 1
cmdApply.CAPTION = "Apply"
optSmall.VALUE = TRUE
optRed.VALUE = "1"
PRINT "start"; chkBold.VALUE; optSmall.VALUE; optLarge.VALUE; optRed.VALUE; optBlue.VALUE
PRINT "groups"; optSmall.GROUP; optBlue.GROUP

DO
    DOEVENTS
LOOP UNTIL applied
PRINT "applied"; chkBold.VALUE; optSmall.VALUE; optLarge.VALUE; optRed.VALUE; optBlue.VALUE
END

SUB chkBold_Click
    PRINT "bold"; chkBold.VALUE
END SUB

SUB optLarge_Click
    PRINT "large"; optSmall.VALUE; optLarge.VALUE
END SUB

SUB optBlue_Click
    PRINT "blue"; optRed.VALUE; optBlue.VALUE
END SUB

SUB cmdApply_Click
    applied = applied + 1
    PRINT "apply"; applied
END SUB
