' DIR$ and _FILES$ list a pattern's names sorted, one a call, then "".
PRINT "[" + DIR$ + "] before any pattern"
f$ = DIR$("files\listing\*.txt")
DO WHILE LEN(f$)
    PRINT "txt: "; f$
    f$ = DIR$
LOOP
PRINT "[" + DIR$ + "] after the end"

' DIR without $, a pattern built from parts, and folders left out.
f$ = DIR("files\" + "listing\*")
DO WHILE f$ <> ""
    PRINT "any: "; f$
    f$ = DIR$()
LOOP

' _FILES$ lists folders too, each ending in a backslash.
e$ = _FILES$("files\listing\*")
DO UNTIL e$ = ""
    PRINT "entry: "; e$
    e$ = _FILES$
LOOP

' A pattern that matches nothing, and one in a folder that is not there.
PRINT "[" + DIR$("files\listing\*.none") + "] no match"
PRINT "[" + DIR$("nowhere\*.*") + "] no folder"
PRINT "[" + _FILES$("nowhere\*") + "] no folder"

' The two listings go on independently.
a$ = DIR$("files\listing\*.*")
b$ = _FILES$("files\listing\sub\*")
PRINT DIR$; " "; _FILES$; " "; DIR$; " "; _FILES$; "|"
