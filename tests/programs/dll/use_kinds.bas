' A program that uses kinds_lib.dll through the .bi the compiler wrote for it passes its own
' variables of every kind, alone and as arrays, and sees what the DLL stores in them.
'$INCLUDE: 'kinds_lib.bi'
DIM i AS INTEGER, l AS LONG, s AS SINGLE, d AS DOUBLE, c AS CURRENCY, t AS STRING, w AS STRING * 5
DIM b AS _BYTE, ub AS _UNSIGNED _BYTE, ui AS _UNSIGNED INTEGER, ul AS _UNSIGNED LONG, q AS _INTEGER64
DIM uq AS _UNSIGNED _INTEGER64, f AS _FLOAT, bt AS _BIT, ubt AS _UNSIGNED _BIT * 20, wb AS _BIT * 40
i = 1: l = 2: s = 3: d = 4: c = 5: t = "six": w = "seven": b = 8: ub = 9: ui = 10: ul = 11: q = 12
uq = 13: f = 14: bt = 0: ubt = 16: wb = 17
Scalars i, l, s, d, c, t, w, b, ub, ui, ul, q, uq, f, bt, ubt, wb
PRINT "has"; i; l; s; d; c; "["; t; "]["; w; "]"
PRINT "   "; b; ub; ui; ul; q; uq
PRINT "   "; f; bt; ubt; wb

DIM ai(1) AS INTEGER, al(1) AS LONG, asg(1) AS SINGLE, ad(1) AS DOUBLE, ac(1) AS CURRENCY, at(1) AS STRING
DIM aw(1) AS STRING * 5, ab(1) AS _BYTE, aub(1) AS _UNSIGNED _BYTE, aui(1) AS _UNSIGNED INTEGER
DIM aul(1) AS _UNSIGNED LONG, aq(1) AS _INTEGER64, auq(1) AS _UNSIGNED _INTEGER64, af(1) AS _FLOAT
DIM abt(1) AS _BIT, aubt(1) AS _UNSIGNED _BIT * 20, awb(1) AS _BIT * 40
ai(1) = 1: al(1) = 2: asg(1) = 3: ad(1) = 4: ac(1) = 5: at(1) = "six": aw(1) = "seven": ab(1) = 8
aub(1) = 9: aui(1) = 10: aul(1) = 11: aq(1) = 12: auq(1) = 13: af(1) = 14: abt(1) = 0: aubt(1) = 16
awb(1) = 17
Arrays ai(), al(), asg(), ad(), ac(), at(), aw(), ab(), aub(), aui(), aul(), aq(), auq(), af(), abt(), aubt(), awb()
PRINT "has"; ai(1); al(1); asg(1); ad(1); ac(1); "["; at(1); "]["; aw(1); "]"
PRINT "   "; ab(1); aub(1); aui(1); aul(1); aq(1); auq(1)
PRINT "   "; af(1); abt(1); aubt(1); awb(1)

ub = 0: wb = 274877906943: f = 1
PRINT Ubyte~%%(ub); Wide(wb); Quarter(f)

' The declarations themselves, as the compiler wrote them for BASIC and for QB64 programs.
ShowDeclarations "kinds_lib.bi", "DECLARE "
ShowDeclarations "kinds_lib_qb64.bi", "    "

' Each declaring line of the file, a parameter a line.
SUB ShowDeclarations (file$, lead$)
    OPEN file$ FOR INPUT AS #1
    DO UNTIL EOF(1)
        LINE INPUT #1, a$
        k = INSTR(a$, "(")
        IF LEFT$(a$, LEN(lead$)) = lead$ AND k > 0 THEN
            PRINT LEFT$(a$, k)
            DO
                e = INSTR(k + 1, a$, ", ")
                IF e = 0 THEN PRINT "    "; MID$(a$, k + 1): EXIT DO
                PRINT "    "; MID$(a$, k + 1, e - k - 1)
                k = e + 1
            LOOP
        END IF
    LOOP
    CLOSE #1
END SUB
