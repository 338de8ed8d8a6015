' A string variable, array element or record field given to a library SUB is the string
' itself, as it is to a library FUNCTION: what the routine writes into it is kept. A literal,
' an expression or a variable in parentheses goes as a copy, which the routine cannot change.
TYPE Entry
    text AS STRING * 6
END TYPE
DECLARE LIBRARY
    SUB RtlFillMemory (destination AS STRING, BYVAL length AS _OFFSET, BYVAL fill AS LONG)
    SUB lstrcpyA (destination AS STRING, source AS STRING)
END DECLARE
a$ = SPACE$(8)
RtlFillMemory a$, 4, 65
PRINT "["; a$; "]"
CALL RtlFillMemory(a$, 2, 66)
PRINT "["; a$; "]"
DIM b$(2)
b$(1) = "xxxxxx"
RtlFillMemory b$(1), 3, 67
PRINT "["; b$(1); "]["; b$(2); "]"
DIM e AS Entry
e.text = "......"
RtlFillMemory e.text, 2, 68
PRINT "["; e.text; "]"
buffer$ = STRING$(12, "-")
lstrcpyA buffer$, "filled"
PRINT "["; LEFT$(buffer$, INSTR(buffer$, CHR$(0)) - 1); "]"; LEN(buffer$)
c$ = "keep"
RtlFillMemory (c$), 4, 69
RtlFillMemory c$ + "", 4, 69
RtlFillMemory "lit!", 4, 69
PRINT "["; c$; "]["; "lit!"; "]"
