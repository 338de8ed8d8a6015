' _MESSAGEBOX as a function and a statement: each button set, the answers, the default button,
' the icons, default texts, and a button set or icon the box does not have.
PRINT "ok"; _MESSAGEBOX("Notes", "Saved", "ok", "info")
PRINT "ok/cancel"; _MESSAGEBOX("Question", "Go on?", "okcancel", "question", 1)
PRINT "cancel"; _MESSAGEBOX("Question", "Go on?", "OkCancel", "warning")
PRINT "yes"; _MESSAGEBOX("Save", "Overwrite?", "yesno", "question")
PRINT "no"; _MESSAGEBOX("Save", "Overwrite?", "yesno", "error")
PRINT "yes/no/cancel:"; _MESSAGEBOX("Close", "Keep it?", "yesnocancel", "warning", 2);
PRINT _MESSAGEBOX("Close", "Keep it?", "yesnocancel", "warning", 0);
PRINT _MESSAGEBOX("Close", "Keep it?", "yesnocancel")
PRINT "defaults"; _MESSAGEBOX("", "Only text")
PRINT "number"; _MESSAGEBOX(7, 42)
_MESSAGEBOX "Done", "All " + "saved", "info"
_MESSAGEBOX "Warned", "Careful"
ON ERROR GOTO trap
r = _MESSAGEBOX("Odd", "Which?", "abortretry")
r = _MESSAGEBOX("Odd", "Which?", "ok", "smile")
PRINT "end"
END
trap:
PRINT "error"; ERR
RESUME NEXT
