' COMMON items named with every suffix are the main program's variables in its own SUBs and in
' the other module's, and a named block's too.
DECLARE SUB Show ()
COMMON SHARED a%%, b~%%, c~%, d~&, e&&, f~&&, g%&, h~%&, i##, j`, k`4, l~`, m~`4, n`40, o%, p$
COMMON /more/ q%%, r~&&, s`3
a%% = -1: b~%% = 250: c~% = 65000: d~& = 4000000000: e&& = -9: f~&& = 9000000000: g%& = 12345678901
h~%& = 5: i## = .125: j` = -1: k`4 = -5: l~` = 1: m~`4 = 13: n`40 = -100000000000: o% = 5: p$ = "p"
q%% = -100: r~&& = 7: s`3 = 3
Here
Show
Here
PRINT q%%; r~&&; s`3

SUB Here
    PRINT a%%; b~%%; c~%; d~&; e&&; f~&&; g%&; h~%&; i##; j`; k`4; l~`; m~`4; n`40; o%; p$
END SUB
