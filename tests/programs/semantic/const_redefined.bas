' A constant keeps its one value: defining it again in its scope is refused (with or without
' its suffix); a SUB may have a constant of its own by the same name.
CONST X = 1
CONST X = X + 1
CONST Y% = 2, Y = 3
SUB S
    CONST X = 5
    PRINT X
END SUB
