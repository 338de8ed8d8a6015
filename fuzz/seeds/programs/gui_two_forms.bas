' Two forms: the first is shown as the start-up form, the second only on request; a control
' moved onto the second form with ADDCONTROL; UNLOAD raises the form's Unload event.
DIM Main AS Form
DIM cmdAbout AS CommandButton
FORM About
LABEL lblInfo
COMMAND BUTTON cmdClose
About.ADDCONTROL lblInfo
Main.ADDCONTROL cmdClose
lblInfo.CAPTION = "Version 1"
PRINT "before the loop"; Main.VISIBLE; About.VISIBLE

SUB cmdAbout_Click
    PRINT "main shown"; Main.VISIBLE
    SHOW About
    PRINT "about shown"; About.VISIBLE; " info "; lblInfo.CAPTION
END SUB

SUB cmdClose_Click
    UNLOAD About
    PRINT "about unloaded; info now '"; lblInfo.CAPTION; "'"; lblInfo.VISIBLE
END SUB

SUB About_Unload
    PRINT "about unloading"
END SUB

SUB Main_Unload
    PRINT "main unloading"
END SUB
