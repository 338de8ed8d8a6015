' MSGBOX as a statement and as a function: each button set, the answers, default texts and titles.
MSGBOX "Saved", vbInformation, "Notes"
PRINT "ok/cancel"; MSGBOX("Go on?", vbOKCancel, "Question")
PRINT "abort/retry/ignore"; MSGBOX("Disk", vbAbortRetryIgnore + vbCritical, "Drive")
PRINT "yes/no/cancel"; MSGBOX("Keep it?", vbYesNoCancel + vbDefaultButton2, "Close")
r = MSGBOX("Overwrite?", vbYesNo + vbQuestion, "Save")
IF r = vbNo THEN PRINT "not overwritten"
PRINT "retry/cancel"; MSGBOX("Retry?", vbRetryCancel)
PRINT "number"; MSGBOX(42, vbOKOnly, 7)
PRINT "missing button"; MSGBOX("Only OK")
