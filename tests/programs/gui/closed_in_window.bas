' Run from a desktop (its text in its own window): closing the form ends the program at once.
FORM Form1
LABEL lblHello
lblHello.CAPTION = "Close me"
PRINT "This text window closes with the form."
