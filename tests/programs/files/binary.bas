' BINARY files with every kind of value at byte positions; SEEK, LOC, LOF, INPUT$ and EOF
DIM Fx AS STRING * 3, B AS _BYTE, Q AS _INTEGER64, U AS _UNSIGNED INTEGER
OPEN "BIN.DAT" FOR BINARY AS #1
I% = -2: L& = 305419896: S! = 1.5: D# = -.125: C@ = 3.5: T$ = "text": Fx = "fix"
B = -5: Q = 1234567890123: U = 65535
PUT #1, , I%
PUT #1, , L&
PUT #1, , S!
PUT #1, , D#
PUT #1, , C@
PUT #1, , T$
PUT #1, , Fx
PUT #1, , B
PUT #1, , Q
PUT #1, , U
PRINT LOF(1); LOC(1); SEEK(1); FILEATTR(1, 1)
SEEK #1, 1
I% = 0: L& = 0: S! = 0: D# = 0: C@ = 0: T$ = "1234": Fx = "": B = 0: Q = 0: U = 0
GET #1, , I%
GET #1, , L&
GET #1, , S!
GET #1, , D#
GET #1, , C@
GET #1, , T$
GET #1, , Fx
GET #1, , B
GET #1, , Q
GET #1, , U
PRINT I%; L&; S!; D#; C@; T$; " "; Fx; B; Q; U; EOF(1)
GET #1, 3, I%
PRINT HEX$(I%); SEEK(1)
SEEK #1, 27: PRINT INPUT$(4, #1)
GET #1, LOF(1), I%
PRINT EOF(1)
CLOSE
