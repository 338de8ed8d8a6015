' With && (_INTEGER64) and ~&& an &H or &O literal keeps the value of its digits; without a
' suffix, with % and with & it takes the classic 16-bit or 32-bit reading.
PRINT &HFFFFFFFF&&; &H80000000&&; &O37777777777&&; &HFFFFFFFFFFFFFFFF&&
PRINT &HFFFFFFFF~&&; &H80000000~&&
PRINT &HFFFFFFFF; &HFFFFFFFF&; &HFFFF; &HFFFF%; &O37777777777; &HFF&&
' FNV-1a over two words: the 64-bit product masked to its low 32 bits
h&& = &H811C9DC5&&
FOR w = 1 TO 2
    FOR i = 1 TO 4
        h&& = h&& XOR ASC(MID$("ab" + STR$(w), i, 1) + " ")
        h&& = (h&& * 16777619) AND &HFFFFFFFF&&
    NEXT
NEXT
PRINT h&&; HEX$(h&&)
