' CHAIN hands blank COMMON items named with every suffix over, by position, to the names the
' chained program gives them.
COMMON a%%, b~%%, c~%, d~&, e&&, f~&&, g%&, h~%&, i##, j`, k`4, l~`, m~`4, n`40, o%, p$
a%% = -1: b~%% = 250: c~% = 65000: d~& = 4000000000: e&& = -9: f~&& = 9000000000: g%& = 12345678901
h~%& = 5: i## = .125: j` = -1: k`4 = -5: l~` = 1: m~`4 = 13: n`40 = -100000000000: o% = 5: p$ = "p"
CHAIN "suffixes_next"
