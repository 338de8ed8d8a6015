' A built-in called with too few or too many arguments names itself, the counts it takes and
' where it stands; extra arguments are never dropped without a word.
PRINT LEFT$("abc")
PRINT SQR(1, 2)
PRINT CHR$()
PRINT MID$("abcdef", 2, 3, 4)
PRINT POS(1, 2)
x$ = INPUT$(1, 1, 2)
PRINT INSTR("a")
PRINT _RGB32(1, 2, 3, 4, 5)
PRINT RND(1, 2)
PRINT CCUR(1, 2)
PRINT _MIN(1)
PRINT _BIN$(1, 2)
PRINT _INSTRREV("a")
PRINT _CAPSLOCK(1)
f$ = _FILES$("a", "b")
PRINT DIR("a", "b")
PRINT LEFT$("ok", 1); MID$("abc", 2); INSTR(2, "abc", "c"); RND(1) >= 0
