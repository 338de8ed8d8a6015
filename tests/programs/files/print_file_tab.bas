' TAB in PRINT # and LPRINT counts from the file's or printer's own column; an LPRINT comma
' moves to the next print zone.
OPEN "tab.txt" FOR OUTPUT AS #1
PRINT #1, "abc"; TAB(10); "x"
PRINT #1, "abcdefghijkl"; TAB(5); "y"
PRINT #1, TAB(3); "z"; TAB(3); "w"
CLOSE #1
OPEN "tab.txt" FOR INPUT AS #1
DO UNTIL EOF(1)
    LINE INPUT #1, l$
    PRINT "["; l$; "]"
LOOP
CLOSE #1
PRINT "abcdef"; TAB(3); "s"
LPRINT "abc"; TAB(10); "x"
LPRINT "abcdefghijkl"; TAB(5); "y"
LPRINT "ab", "cd"; "ef", 1
LPRINT "0123456789012345", "z"
