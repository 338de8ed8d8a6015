COMMON SHARED a%%, b~%%, c~%, d~&, e&&, f~&&, g%&, h~%&, i##, j`, k`4, l~`, m~`4, n`40, o%, p$
COMMON /more/ q%%, r~&&, s`3

SUB Show
    SHARED q%%, r~&&, s`3
    PRINT q%%; r~&&; s`3
    a%% = a%% - 1: b~%% = b~%% + 1: c~% = c~% + 1: d~& = d~& + 1: e&& = e&& - 1: f~&& = f~&& + 1
    g%& = g%& + 1: h~%& = h~%& + 1: i## = i## * 2: j` = 0: k`4 = k`4 - 1: l~` = 0: m~`4 = m~`4 + 1
    n`40 = n`40 - 1: o% = o% + 1: p$ = p$ + "q"
    q%% = q%% - 1: r~&& = r~&& + 1: s`3 = -s`3
END SUB
