' A control's property takes its value by = only: every other statement that stores into a place
' is refused at the property.
DIM f AS FORM, lbl AS LABEL, box AS TEXTBOX
DATA "a"
READ lbl.CAPTION
INPUT box.TEXT
LINE INPUT lbl.Caption
SWAP lbl.CAPTION, x$
MID$(lbl.CAPTION, 1) = "y"
LSET lbl.CAPTION = "y"
RSET box.TEXT = "y"
GET #1, , lbl.LEFT
INPUT #1, lbl.CAPTION
LINE INPUT #1, box.TEXT
lbl.CAPTION = "by assignment"
