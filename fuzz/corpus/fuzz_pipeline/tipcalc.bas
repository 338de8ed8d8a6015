' TIPCALC.BAS - a form that splits a restaurant bill
' The main form holds the inputs and the result; an About form is shown on
' request. Controls raise Click and Change events handled by the SUBs below.
DEFDBL A-Z

DIM Form1 AS Form
DIM lblBill AS Label, lblTip AS Label, lblPeople AS Label
DIM lblResult AS Label, lblEach AS Label
DIM txtBill AS TextBox, txtPeople AS TextBox
DIM optTip10 AS OptionButton, optTip15 AS OptionButton, optTip20 AS OptionButton
DIM chkRound AS CheckBox
DIM cmdCalc AS CommandButton, cmdClear AS CommandButton
DIM cmdAbout AS CommandButton, cmdQuit AS CommandButton

FORM AboutBox
LABEL lblAboutText
COMMAND BUTTON btnAboutOk

DIM SHARED tipRate, calculations AS INTEGER

' --- the main form ---
Form1.Caption = "Tip Calculator"
Form1.Move 100, 80, 420, 330

lblBill.Caption = "Bill amount:"
lblBill.Left = 20: lblBill.Top = 20: lblBill.Width = 120: lblBill.Height = 20
txtBill.Text = ""
txtBill.Left = 150: txtBill.Top = 18: txtBill.Width = 120: txtBill.Height = 22

lblPeople.Caption = "People:"
lblPeople.Left = 20: lblPeople.Top = 55: lblPeople.Width = 120: lblPeople.Height = 20
txtPeople.Text = "1"
txtPeople.Left = 150: txtPeople.Top = 53: txtPeople.Width = 60: txtPeople.Height = 22

lblTip.Caption = "Tip:"
lblTip.Left = 20: lblTip.Top = 95: lblTip.Width = 120: lblTip.Height = 20
optTip10.Caption = "10 %"
optTip10.Left = 150: optTip10.Top = 92: optTip10.Width = 70: optTip10.Height = 22
optTip10.Group = 1
optTip15.Caption = "15 %"
optTip15.Left = 225: optTip15.Top = 92: optTip15.Width = 70: optTip15.Height = 22
optTip15.Group = 1
optTip15.Value = vbChecked
optTip20.Caption = "20 %"
optTip20.Left = 300: optTip20.Top = 92: optTip20.Width = 70: optTip20.Height = 22
optTip20.Group = 1
tipRate = 0.15

chkRound.Caption = "Round each share up to a whole amount"
chkRound.Left = 20: chkRound.Top = 130: chkRound.Width = 360: chkRound.Height = 22
chkRound.Value = vbUnchecked

lblResult.Caption = "Total: -"
lblResult.Left = 20: lblResult.Top = 170: lblResult.Width = 360: lblResult.Height = 20
lblEach.Caption = "Each pays: -"
lblEach.Left = 20: lblEach.Top = 195: lblEach.Width = 360: lblEach.Height = 20

cmdCalc.Caption = "&Calculate"
cmdCalc.Left = 20: cmdCalc.Top = 240: cmdCalc.Width = 85: cmdCalc.Height = 28
cmdClear.Caption = "C&lear"
cmdClear.Left = 115: cmdClear.Top = 240: cmdClear.Width = 85: cmdClear.Height = 28
cmdAbout.Caption = "&About"
cmdAbout.Left = 210: cmdAbout.Top = 240: cmdAbout.Width = 85: cmdAbout.Height = 28
cmdQuit.Caption = "&Quit"
cmdQuit.Left = 305: cmdQuit.Top = 240: cmdQuit.Width = 85: cmdQuit.Height = 28

Form1.AddControl lblBill
Form1.AddControl txtBill
Form1.AddControl lblPeople
Form1.AddControl txtPeople
Form1.AddControl lblTip
Form1.AddControl optTip10
Form1.AddControl optTip15
Form1.AddControl optTip20
Form1.AddControl chkRound
Form1.AddControl lblResult
Form1.AddControl lblEach
Form1.AddControl cmdCalc
Form1.AddControl cmdClear
Form1.AddControl cmdAbout
Form1.AddControl cmdQuit

cmdCalc.Enabled = 0
Form1.Show
txtBill.SetFocus
END

' --- event handlers ---
SUB AboutBox_Unload
    cmdAbout.Enabled = -1
END SUB

SUB btnAboutOk_Click
    HIDE AboutBox
    cmdAbout.Enabled = -1
END SUB

SUB chkRound_Click
    IF lblResult.Caption <> "Total: -" THEN cmdCalc_Click
END SUB

SUB cmdAbout_Click
    cmdAbout.Enabled = 0
    SHOW AboutBox
END SUB

SUB cmdCalc_Click
    bill = VAL(txtBill.Text)
    people = INT(VAL(txtPeople.Text))
    IF bill <= 0 THEN
        MSGBOX "Please enter the bill amount.", vbOKOnly + vbExclamation, "Tip Calculator"
        txtBill.SetFocus
        EXIT SUB
    END IF
    IF people < 1 THEN
        MSGBOX "At least one person has to pay.", vbExclamation, "Tip Calculator"
        txtPeople.Text = "1"
        EXIT SUB
    END IF
    total = bill * (1 + tipRate)
    share = total / people
    IF chkRound.Value = vbChecked THEN share = -INT(-share)
    lblResult.Caption = "Total: " + LTRIM$(STR$(INT(total * 100 + 0.5) / 100))
    lblEach.Caption = "Each pays: " + LTRIM$(STR$(INT(share * 100 + 0.5) / 100))
    calculations = calculations + 1
    Form1.Refresh
END SUB

SUB cmdClear_Click
    txtBill.Text = ""
    txtPeople.Text = "1"
    lblResult.Caption = "Total: -"
    lblEach.Caption = "Each pays: -"
    cmdCalc.Enabled = 0
    txtBill.SetFocus
END SUB

SUB cmdQuit_Click
    answer = MSGBOX("Quit the calculator?", vbYesNo + vbQuestion + vbDefaultButton2, "Tip Calculator")
    IF answer = vbYes THEN UNLOAD Form1
END SUB

SUB Form1_Unload
    IF calculations > 0 THEN
        MSGBOX "You did" + STR$(calculations) + " calculations. Bon appetit!", vbInformation, "Goodbye"
    END IF
    UNLOAD AboutBox
END SUB

SUB optTip10_Click
    tipRate = 0.1
END SUB

SUB optTip15_Click
    tipRate = 0.15
END SUB

SUB optTip20_Click
    tipRate = 0.2
END SUB

SUB txtBill_Change
    cmdCalc.Enabled = (VAL(txtBill.Text) > 0)
END SUB

SUB txtPeople_Change
    IF VAL(txtPeople.Text) > 20 THEN
        MSGBOX "That is a big party!", vbInformation, "Tip Calculator"
    END IF
END SUB
