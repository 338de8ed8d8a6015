' A literal takes the extension kind its suffix names, so it rotates at that width.
PRINT _ROR(1~%%, 1); _ROR(1%%, 1); _ROR(1~%, 1); _ROR(1~&, 1); _ROR(1~&&, 1); _ROR(1&&, 1)
PRINT _ROL(128~%%, 1); _ROL(64%%, 1); _ROL(32768~%, 1); _ROL(2147483648~&, 1)
u~&& = 1: PRINT _ROR(u~&&, 1)
' &H and &O digits fill a _BYTE as its two's complement; unsigned kinds keep them.
PRINT &HFF%%; &H80%%; &O177%%; &HFF~%%; &HFFFF~%; &HFFFFFFFF~&; &HFF~&&
PRINT _BIN$(&HFF%%); " "; _BIN$(255~%%); " "; _BIN$(&H8000~%)
' Arithmetic sees the same values a variable of the kind holds.
b%% = 127: ub~%% = 255
PRINT 127%% + 1; b%% + 1; 255~%% + 1; ub~%% + 1; 65535~% + 1; 4294967295~& + 1
PRINT 0~&& > -5; 5~&& >= 5; 200~%% > 100%%
' Digits beyond the kind keep the classic reading.
PRINT 300%%; 256~%%; 70000~%; 1.5%%; &H1FF%%
