' A CONST of a narrow extension kind (_BYTE, the _UNSIGNED kinds below 64 bits, _BIT) takes the
' value a store into that kind takes: the low bits of its width, so that programs name their
' colours by their bits. Each line shows the constant beside the same value stored.
CONST c~& = &HFF00FF00, w~& = &HFFFFFFFF, m~& = -1
v~& = &HFF00FF00: x~& = &HFFFFFFFF: n~& = -1
PRINT c~&; v~&; w~&; x~&; m~&; n~&; HEX$(c~&)
CONST h~% = &HFFFF, i~% = -1, b~%% = -1, k%% = 300
y~% = &HFFFF: j~% = -1: z~%% = -1: l%% = 300
PRINT h~%; y~%; i~%; j~%; b~%%; z~%%; k%%; l%%
CONST s` = 1, t~`4 = 16, u`3 = -5, p~` = -1
s2` = 1: t2~`4 = 16: u2`3 = -5: p2~` = -1
PRINT s`; s2`; t~`4; t2~`4; u`3; u2`3; p~`; p2~`
' A float rounds halves to even first, a CURRENCY value is cut toward zero, as in a store.
CONST r%% = 2.5, q~%% = 300.5, f~& = -1.5, cur%% = 2.9999@, big~& = 1D+12
r2%% = 2.5: q2~%% = 300.5: f2~& = -1.5: cur2%% = 2.9999@: big2~& = 1D+12
PRINT r%%; r2%%; q~%%; q2~%%; f~&; f2~&; cur%%; cur2%%; big~&; big2~&
' The wrapped value is the constant's in every use: its bits, its sum, its kind.
PRINT _SHR(c~&, 24); c~& + 1; _BIN$(b~%%); LEN(k%%)
