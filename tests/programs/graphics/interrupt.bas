' CALL INTERRUPT: the video and mouse services are emulated, any other is unavailable
TYPE RegType
    ax AS INTEGER
    bx AS INTEGER
    cx AS INTEGER
    dx AS INTEGER
    bp AS INTEGER
    si AS INTEGER
    di AS INTEGER
    flags AS INTEGER
END TYPE
DIM r AS RegType
LOCATE 5, 10
r.ax = &H300
CALL INTERRUPT(&H10, r, r)
PRINT r.dx \ 256; r.dx AND 255
r.ax = &HF00
CALL INTERRUPT(&H10, r, r)
PRINT r.ax AND 255; r.ax \ 256
r.ax = 0
CALL INTERRUPT(&H33, r, r)
PRINT r.ax; r.bx
r.ax = &H4C00
CALL INTERRUPT(&H21, r, r)
