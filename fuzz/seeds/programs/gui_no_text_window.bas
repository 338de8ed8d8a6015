' Run from a desktop, a program with forms that never prints shows its forms and no text window.
FORM Form1
LABEL lblHello
lblHello.CAPTION = "Only the form"
