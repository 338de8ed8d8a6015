' Another window takes the keyboard focus while the program runs (the X focus goes to a window
' that is not the program's, as a click on the desktop moves it); the end prompt still ends with
' the key typed once the window has the focus again.
PRINT "working"
END
