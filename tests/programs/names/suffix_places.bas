' Every type suffix names one variable in every place a name stands: what one place stores under
' the name, the name in another place reads back. Columns: %% ~%% ~% ~& && ~&& %& ~%& ## ` `4 ~`
' ~`4 `40.
DIM SHARED a%%, b~%%, c~%, d~&, e&&, f~&&, g%&, h~%&, i##, j`, k`4, l~`, m~`4, n`40
a%% = -7: b~%% = 250: c~% = 65000: d~& = 4000000000: e&& = -9000000000: f~&& = 9000000000
g%& = 12345678901: h~%& = 5: i## = .25: j` = -1: k`4 = -5: l~` = 1: m~`4 = 13: n`40 = -100000000000
PRINT "DIM SHARED"
ShowShared
PRINT a%%; b~%%; c~%; d~&; e&&; f~&&; g%&; h~%&; i##; j`; k`4; l~`; m~`4; n`40

PRINT "BYREF"
Bump a%%, b~%%, c~%, d~&, e&&, f~&&, g%&, h~%&, i##, j`, k`4, l~`, m~`4, n`40
PRINT a%%; b~%%; c~%; d~&; e&&; f~&&; g%&; h~%&; i##; j`; k`4; l~`; m~`4; n`40
PRINT "BYVAL"
Look a%%, b~%%, c~%, d~&, e&&, f~&&, g%&, h~%&, i##, j`, k`4, l~`, m~`4, n`40
PRINT a%%; b~%%; c~%; d~&; e&&; f~&&; g%&; h~%&; i##; j`; k`4; l~`; m~`4; n`40

PRINT "SHARED"
p%% = 1: q~%% = 2: r&& = 3: s~&& = 4: t## = 5: u` = -1: v~`4 = 6
Imports
PRINT p%%; q~%%; r&&; s~&&; t##; u`; v~`4

PRINT "STATIC"
Counts
Counts
Counts

PRINT "DEF FN"
DEF FNall$ (a%%, b~%%, c~%, d~&, e&&, f~&&, g%&, h~%&, i##, j`, k`4, l~`, m~`4, n`40) = STR$(a%%) + STR$(b~%%) + STR$(c~%) + STR$(d~&) + STR$(e&&) + STR$(f~&&) + STR$(g%&) + STR$(h~%&) + STR$(i##) + STR$(j`) + STR$(k`4) + STR$(l~`) + STR$(m~`4) + STR$(n`40)
PRINT FNall$(-1, 2, 3, 4, 5, 6, 7, 8, .5, -1, 7, 1, 15, 9)

PRINT "FUNCTION"
PRINT f1%%; f2~%%; f3&&; f4~&&; f5##; f6`; f7`4; f8~`; f9~`4

SUB ShowShared
    PRINT a%%; b~%%; c~%; d~&; e&&; f~&&; g%&; h~%&; i##; j`; k`4; l~`; m~`4; n`40
    a%% = a%% + 1: b~%% = b~%% + 1: c~% = c~% + 1: d~& = d~& + 1: e&& = e&& + 1: f~&& = f~&& + 1
    g%& = g%& + 1: h~%& = h~%& + 1: i## = i## + 1: j` = 0: k`4 = k`4 + 1: l~` = 0: m~`4 = m~`4 + 1
    n`40 = n`40 + 1
END SUB

SUB Bump (a%%, b~%%, c~%, d~&, e&&, f~&&, g%&, h~%&, i##, j`, k`4, l~`, m~`4, n`40)
    PRINT a%%; b~%%; c~%; d~&; e&&; f~&&; g%&; h~%&; i##; j`; k`4; l~`; m~`4; n`40
    a%% = a%% + 1: b~%% = b~%% + 1: c~% = c~% + 1: d~& = d~& + 1: e&& = e&& + 1: f~&& = f~&& + 1
    g%& = g%& + 1: h~%& = h~%& + 1: i## = i## + 1: j` = -1: k`4 = k`4 + 1: l~` = 1: m~`4 = m~`4 + 1
    n`40 = n`40 + 1
END SUB

SUB Look (BYVAL a%%, BYVAL b~%%, BYVAL c~%, BYVAL d~&, BYVAL e&&, BYVAL f~&&, BYVAL g%&, BYVAL h~%&, BYVAL i##, BYVAL j`, BYVAL k`4, BYVAL l~`, BYVAL m~`4, BYVAL n`40)
    PRINT a%%; b~%%; c~%; d~&; e&&; f~&&; g%&; h~%&; i##; j`; k`4; l~`; m~`4; n`40
    a%% = 0: b~%% = 0: c~% = 0: d~& = 0: e&& = 0: f~&& = 0: g%& = 0: h~%& = 0: i## = 0: j` = 0
    k`4 = 0: l~` = 0: m~`4 = 0: n`40 = 0
END SUB

SUB Imports
    SHARED p%%, q~%%, r&&, s~&&, t##, u`, v~`4
    PRINT p%%; q~%%; r&&; s~&&; t##; u`; v~`4
    p%% = -p%%: q~%% = q~%% * 2: r&& = -r&&: s~&& = s~&& * 2: t## = -t##: u` = 0: v~`4 = 15
END SUB

SUB Counts
    STATIC a%%, b~%%, e&&, f~&&, i##, j`, k`4, m~`4
    a%% = a%% - 1: b~%% = b~%% + 2: e&& = e&& - 3: f~&& = f~&& + 4: i## = i## + .5: j` = NOT j`
    k`4 = k`4 + 3: m~`4 = m~`4 + 5
    PRINT a%%; b~%%; e&&; f~&&; i##; j`; k`4; m~`4
END SUB

FUNCTION f1%%: f1%% = -8: END FUNCTION
FUNCTION f2~%%: f2~%% = 200: END FUNCTION
FUNCTION f3&&: f3&& = -5000000000: END FUNCTION
FUNCTION f4~&&: f4~&& = 5000000000: END FUNCTION
FUNCTION f5##: f5## = .75: END FUNCTION
FUNCTION f6`: f6` = -1: END FUNCTION
FUNCTION f7`4: f7`4 = -6: END FUNCTION
FUNCTION f8~`: f8~` = 1: END FUNCTION
FUNCTION f9~`4: f9~`4 = 14: END FUNCTION
