' A mistake is told once, at its place, with the name written as the program writes it: a
' variable given where an array belongs, and a string variable given subscripts.
DIM t$
x& = 1
pa x&
x$ = t$(1)
SUB pa (a())
END SUB
