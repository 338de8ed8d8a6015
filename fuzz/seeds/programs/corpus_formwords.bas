' Forms and controls declared by control words take properties and methods.
FORM Form1
COMMAND BUTTON btnOk, btnCancel: LABEL lblInfo
Form1.Caption = "Control words"
Form1.AddControl btnOk
Form1.AddControl btnCancel
btnOk.Caption = "OK"
lblInfo.Caption = "Ready"
SHOW Form1
