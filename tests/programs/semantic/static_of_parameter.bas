' STATIC of a parameter's name would hide the parameter and lose the argument: refused at the
' name, under its own spelling and under its AS type's own suffix, for an array parameter too.
SUB s (a%)
    STATIC a%
    PRINT a%
END SUB
SUB t (b AS INTEGER, c(), d AS _BYTE)
    STATIC b%, c(), d%%, e
END SUB
s 4
