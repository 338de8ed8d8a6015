' _INPUTBOX$: a reply typed over the default, the default kept with OK, Cancel giving the empty
' string, an untitled box and numbers where texts belong.
name$ = _INPUTBOX$("Sign in", "Your name:", "guest")
PRINT "["; name$; "]"
PRINT "["; _INPUTBOX$("Sign in", "Your name:", "guest"); "]"
PRINT "["; _INPUTBOX$("Sign in", "Your name:", "guest"); "]"
PRINT "["; _INPUTBOX$("", "Age?"); "]"
PRINT LEN(_INPUTBOX$(1, 2, 3))
PRINT "["; _INPUTBOX("Plain", "Without the dollar"); "]"
