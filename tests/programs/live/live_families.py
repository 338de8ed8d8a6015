"""The families of statements and routines that make, replace or drop strings, FIELD bindings and
blocks (of arrays, of array arguments' descriptors, of C buffers), each as one pass that a program
repeats, and the programs that repeat them.

A family's pass must leave behind no more strings, bindings and blocks than the pass before it
left: whatever it makes has an owner that lets it go (the statement's temporaries, a variable
that is assigned again, an array that is made anew, erased or cut short, a procedure's locals
when it returns, the bounded ring of results the program reads but never releases), also when
a trapped error cuts its statement short.

live-table runs each family 1,000 times under the runtime that counts the strings, bindings and
blocks alive and checks that the counts after 1,000 passes are those after 10; bench/memory runs
them all millions of times and reports the program's working set.
"""

# Module-level declarations every program starts with.
PRELUDE = r"""COMMON SHARED cm$()
TYPE Rec
    s AS STRING
    n AS LONG
    f AS STRING * 6
END TYPE
DIM SHARED t$, u$, r$, n&, k%, name$
t$ = "  Some text  ": u$ = STRING$(40, "u")
"""

# Each group is one program: (declarations, [(name, module-level body, procedures)]).
# The body runs as a GOSUB of the main program; it may call the procedures given with it.
ARRAYS = (
    r"""'$DYNAMIC
DIM rd$(100), ed$(100), ps$(100), pg$(10), p2$(10, 10), fx(50) AS STRING * 8, rr(50) AS Rec
DIM re(50) AS Rec, rp(50) AS Rec
DIM SHARED sh$(100)
'$STATIC
DIM es$(100), eh$(2000), fs(50) AS STRING * 8, er(10) AS Rec, ek(1500) AS Rec
""",
    [
        ("redim", "REDIM rd$(100): FOR i = 0 TO 100: rd$(i) = STRING$(50, \"x\"): NEXT", ""),
        ("erase_dynamic", "REDIM ed$(100): FOR i = 0 TO 100: ed$(i) = STRING$(50, \"x\"): NEXT: ERASE ed$", ""),
        ("erase_static", "FOR i = 0 TO 100: es$(i) = STRING$(50, \"x\"): NEXT: ERASE es$", ""),
        ("erase_static_block", "FOR i = 0 TO 100: eh$(i * 20) = STRING$(50, \"x\"): NEXT: ERASE eh$", ""),
        ("preserve_shrink", "REDIM ps$(100): FOR i = 0 TO 100: ps$(i) = STRING$(50, \"x\"): NEXT: "
         "REDIM PRESERVE ps$(10)", ""),
        ("preserve_grow", "REDIM pg$(10): FOR i = 0 TO 10: pg$(i) = STR$(i): NEXT: REDIM PRESERVE pg$(100): "
         "pg$(100) = pg$(3) + \"!\"", ""),
        ("preserve_2d", "REDIM p2$(10, 10): FOR i = 0 TO 10: p2$(i, i) = STRING$(20, \"y\"): NEXT: "
         "REDIM PRESERVE p2$(10, 3)", ""),
        ("fixed_redim", "REDIM fx(50) AS STRING * 8: fx(3) = \"abc\"", ""),
        ("fixed_erase_static", "fs(3) = \"abc\": ERASE fs", ""),
        ("records_redim", "REDIM rr(50) AS Rec: FOR i = 0 TO 50: rr(i).s = STRING$(20, \"r\"): rr(i).f = \"ab\": NEXT",
         ""),
        ("records_erase", "REDIM re(50) AS Rec: FOR i = 0 TO 50: re(i).s = STRING$(20, \"r\"): NEXT: ERASE re", ""),
        ("records_preserve", "REDIM rp(50) AS Rec: FOR i = 0 TO 50: rp(i).s = STRING$(20, \"r\"): NEXT: "
         "REDIM PRESERVE rp(5) AS Rec", ""),
        ("records_erase_static", "FOR i = 0 TO 10: er(i).s = STRING$(20, \"r\"): NEXT: ERASE er", ""),
        ("records_erase_static_block", "FOR i = 0 TO 10: ek(i * 100).s = STRING$(20, \"r\"): NEXT: ERASE ek", ""),
        ("shared_redim_in_sub", "RedimShared", r"""SUB RedimShared
    REDIM sh$(100)
    FOR i = 0 TO 100: sh$(i) = STRING$(50, "s"): NEXT
END SUB"""),
        ("common_redim", "REDIM cm$(100): FOR i = 0 TO 100: cm$(i) = STRING$(50, \"c\"): NEXT", ""),
        ("element_swap", "SWAP rd$(1), rd$(2): rd$(3) = rd$(4) + \"!\"", ""),
    ],
)

PROCS = (
    r"""DIM pa$(10), pz$(10)
REDIM pr$(5), pe$(5), rq(1) AS Rec
DIM SHARED sh2$()
DIM bv AS Rec
""",
    [
        ("local_slots", "LocalSlots", r"""SUB LocalSlots
    DIM d$(20)
    d$(5) = STRING$(50, "x")
END SUB"""),
        ("local_block", "LocalBlock", r"""SUB LocalBlock
    DIM d$(2000)
    d$(5) = STRING$(50, "x"): d$(2000) = d$(5)
END SUB"""),
        ("local_runtime_bounds", "LocalRuntime 20", r"""SUB LocalRuntime (n AS INTEGER)
    DIM d$(n)
    d$(5) = STRING$(50, "x")
END SUB"""),
        ("local_redim", "LocalRedim 20", r"""SUB LocalRedim (n AS INTEGER)
    REDIM d$(n)
    d$(5) = STRING$(50, "x")
    REDIM d$(n + 1)
    d$(6) = STRING$(50, "x")
END SUB"""),
        ("local_implicit", "LocalImplicit", r"""SUB LocalImplicit
    d$(5) = STRING$(50, "x")
END SUB"""),
        ("local_implicit_2d", "LocalImplicit2", r"""SUB LocalImplicit2
    e$(2, 3) = STRING$(50, "x")
END SUB"""),
        ("local_fixed", "LocalFixed", r"""SUB LocalFixed
    DIM f(5) AS STRING * 4, g(1500) AS STRING * 2
    f(2) = "ab": g(7) = "cd"
END SUB"""),
        ("local_records", "LocalRecords 5", r"""SUB LocalRecords (n AS INTEGER)
    DIM r(5) AS Rec, x AS Rec
    REDIM q(n) AS Rec
    r(2).s = STRING$(30, "r"): r(3).f = "ab": x.s = r(2).s + "!": q(1).s = x.s
END SUB"""),
        ("local_several", "LocalSeveral", r"""SUB LocalSeveral
    DIM a$(3), b$(4), c(3) AS LONG
    a$(1) = "one" + STR$(1): b$(4) = a$(1) + a$(1): c(1) = 5
END SUB"""),
        ("function_local", "r$ = FunctionLocal$", r"""FUNCTION FunctionLocal$
    DIM d$(10)
    d$(1) = STRING$(10, "f")
    FunctionLocal$ = d$(1) + "!"
END FUNCTION"""),
        ("recursion", "Recurse 3", r"""SUB Recurse (n AS INTEGER)
    DIM d$(5)
    d$(1) = STR$(n) + STRING$(20, "z")
    IF n > 0 THEN Recurse n - 1
    d$(2) = d$(1)
END SUB"""),
        ("exit_sub", "LeaveEarly", r"""SUB LeaveEarly
    DIM d$(5)
    d$(1) = STRING$(20, "e")
    IF LEN(d$(1)) THEN EXIT SUB
    d$(2) = "never"
END SUB"""),
        ("gosub_in_sub", "WithGosub", r"""SUB WithGosub
    DIM d$(5)
    GOSUB fill
    EXIT SUB
fill:
    d$(1) = STRING$(20, "g")
    RETURN
END SUB"""),
        ("element_by_reference", "LocalByRef", r"""SUB LocalByRef
    DIM d$(5)
    SetText d$(2)
    SetText d$(2)
END SUB

SUB SetText (x$)
    x$ = STRING$(30, "y")
END SUB"""),
        ("param_array_fill", "FillParam pa$()", r"""SUB FillParam (b() AS STRING)
    b(3) = STRING$(20, "p")
END SUB"""),
        ("param_redim", "RedimParam pr$()", r"""SUB RedimParam (b() AS STRING)
    REDIM b(50)
    b(40) = STRING$(20, "q")
END SUB"""),
        ("param_erase", "REDIM pe$(5): pe$(1) = STRING$(20, \"x\"): EraseParam pe$()", r"""SUB EraseParam (b() AS STRING)
    ERASE b
END SUB"""),
        ("param_erase_slots", "pz$(1) = STRING$(20, \"x\"): EraseParam pz$()", ""),
        ("param_records_redim", "RedimRecords rq()", r"""SUB RedimRecords (b() AS Rec)
    REDIM b(20) AS Rec
    b(3).s = STRING$(20, "q"): b(4).f = "xy"
END SUB"""),
        ("param_local_array", "PassLocal", r"""SUB PassLocal
    DIM d$(5)
    d$(3) = "mine"
    FillParam d$()
    IF d$(3) <> STRING$(20, "p") THEN PRINT "lost"
END SUB"""),
        ("static_array", "KeepStatic", r"""SUB KeepStatic
    STATIC s$()
    REDIM s$(10)
    s$(1) = STRING$(20, "s")
END SUB"""),
        ("static_sub", "StaticSub", r"""SUB StaticSub STATIC
    DIM d$(10)
    d$(1) = STRING$(20, "s") + d$(2)
END SUB"""),
        ("shared_statement", "SharedStatement", r"""SUB SharedStatement
    SHARED sh2$()
    REDIM sh2$(10)
    sh2$(1) = STRING$(20, "h")
END SUB"""),
        # A BYVAL or DEF FN parameter's copy of its caller's string goes with the call.
        ("byval_string", "ByvalString t$", r"""SUB ByvalString (BYVAL a AS STRING)
    a = a + STRING$(20, "b")
    a = STRING$(30, "z")
END SUB"""),
        ("byval_string_read", "ByvalRead u$", r"""SUB ByvalRead (BYVAL a AS STRING)
    IF LEN(a) = 0 THEN PRINT "empty"
END SUB"""),
        ("byval_static", "ByvalStatic t$", r"""SUB ByvalStatic (BYVAL a AS STRING) STATIC
    a = a + "s"
END SUB"""),
        ("byval_function", "n& = ByvalFn&(t$ + \"!\")", r"""FUNCTION ByvalFn& (BYVAL a AS STRING)
    a = a + "x"
    ByvalFn& = LEN(a)
END FUNCTION"""),
        ("byval_record", "bv.s = t$: bv.f = \"ab\": ByvalRecord bv", r"""SUB ByvalRecord (BYVAL v AS Rec)
    v.s = v.s + STRING$(20, "r"): v.f = "zz"
END SUB"""),
        ("deffn_param", "r$ = FNgrow$(t$)", r"""DEF FNgrow$ (x$)
    x$ = x$ + STRING$(20, "g")
    FNgrow$ = x$
END DEF"""),
        # A string a call only reads goes without a copy; a FIELD string goes as a copy when the
        # runtime may rewrite it during the call.
        ("byval_reads_shared", "ByvalReadsShared t$, u$", r"""SUB ByvalReadsShared (BYVAL a AS STRING, b AS STRING)
    IF LEN(a) + LEN(b) + LEN(t$) + Pure%(2) = 0 THEN PRINT "empty"
END SUB
FUNCTION Pure% (k AS INTEGER)
    Pure% = k * 2
END FUNCTION"""),
        ("fixed_to_reader", "bv.f = \"ab\": FixedReader bv.f: FixedReader rq(1).f", r"""SUB FixedReader (p$)
    IF LEN(p$) <> 6 THEN PRINT "width"
END SUB"""),
        ("field_byval", "ByvalField", r"""SUB ByvalField
    OPEN "livefb.dat" FOR RANDOM AS #7 LEN = 8
    FIELD #7, 8 AS fb$
    LSET fb$ = "record"
    FieldCopy fb$
    CLOSE #7
END SUB
SUB FieldCopy (BYVAL a AS STRING)
    GET #7, 1
    IF LEN(a) <> 8 THEN PRINT "lost"
END SUB"""),
        # A SELECT CASE left by another way than END SELECT lets its subject go.
        ("select_exit_sub", "SelectExitSub t$", r"""SUB SelectExitSub (k$)
    SELECT CASE UCASE$(k$)
    CASE "Q": PRINT "q"
    CASE ELSE: EXIT SUB
    END SELECT
END SUB"""),
        ("select_exit_function", "n& = SelectExitFn&(t$)", r"""FUNCTION SelectExitFn& (k$)
    SELECT CASE k$ + "!"
    CASE "Q": PRINT "q"
    CASE ELSE: SelectExitFn& = 1: EXIT FUNCTION
    END SELECT
END FUNCTION"""),
        ("select_exit_def", "n& = FNpick&(t$)", r"""DEF FNpick& (k$)
    SELECT CASE k$ + "!"
    CASE "Q": PRINT "q"
    CASE ELSE: FNpick& = 1: EXIT DEF
    END SELECT
END DEF"""),
        ("select_goto_out", "SelectGoto t$", r"""SUB SelectGoto (k$)
    SELECT CASE k$ + "!"
    CASE ELSE: GOTO done
    END SELECT
done:
END SUB"""),
        ("select_exit_do", "SelectExitDo t$", r"""SUB SelectExitDo (k$)
    DO
        SELECT CASE k$ + "!"
        CASE ELSE: EXIT DO
        END SELECT
    LOOP
END SUB"""),
        ("select_nested", "SelectNested t$", r"""SUB SelectNested (k$)
    SELECT CASE k$ + "a"
    CASE ELSE
        SELECT CASE k$ + "b"
        CASE ELSE: EXIT SUB
        END SELECT
    END SELECT
END SUB"""),
        ("select_return", "SelectReturn t$", r"""SUB SelectReturn (k$)
    GOSUB pick
    EXIT SUB
pick:
    SELECT CASE k$ + "!"
    CASE ELSE: RETURN
    END SELECT
    RETURN
END SUB"""),
        ("select_goto_module_loop", "FOR i = 1 TO 3\nSELECT CASE t$ + \"!\"\nCASE ELSE: GOTO next_pass\n"
         "END SELECT\nnext_pass:\nNEXT", ""),
    ],
)

FIELDS = (
    r"""OPEN "live.dat" FOR RANDOM AS #1 LEN = 64
FIELD #1, 64 AS setup$
LSET setup$ = STRING$(64, "d")
PUT #1, 1
DIM SHARED m$, w$, v$, q$, s1$, s2$
REDIM fe$(3), fr$(3)
""",
    [
        ("field_local", "FieldLocal", r"""SUB FieldLocal
    FIELD #1, 10 AS a$
    GET #1, 1
    r$ = a$
END SUB"""),
        ("field_local_assigned", "FieldAssigned", r"""SUB FieldAssigned
    FIELD #1, 10 AS a$, 20 AS b$
    GET #1, 1
    a$ = "plain"
END SUB"""),
        ("field_module_again", "FIELD #1, 10 AS m$: GET #1, 1", ""),
        ("field_width_changes", "FIELD #1, 10 AS w$: FIELD #1, 12 AS w$: GET #1, 1", ""),
        ("field_then_assign", "FIELD #1, 10 AS v$: GET #1, 1: v$ = \"plain\"", ""),
        ("field_then_append", "FIELD #1, 10 AS v$: GET #1, 1: v$ = v$ + \"x\"", ""),
        ("field_local_element", "FieldElement", r"""SUB FieldElement
    DIM d$(3)
    FIELD #1, 5 AS d$(1)
    GET #1, 1
END SUB"""),
        ("field_erased_element", "REDIM fe$(3): FIELD #1, 5 AS fe$(1): GET #1, 1: ERASE fe$", ""),
        ("field_redim_element", "REDIM fr$(3): FIELD #1, 5 AS fr$(1): GET #1, 1", ""),
        ("field_parameter", "FieldParam q$", r"""SUB FieldParam (x$)
    FIELD #1, 5 AS x$
END SUB"""),
        ("field_closed", "OPEN \"live2.dat\" FOR RANDOM AS #2 LEN = 16: FIELD #2, 10 AS c$: CLOSE #2", ""),
        ("field_swapped", "FIELD #1, 5 AS s1$: SWAP s1$, s2$", ""),
    ],
)

# Runtime routines that return strings, each as a value assigned and as an operand.
RESULT_EXPRESSIONS = [
    ("str", "STR$(n& + 1)"), ("str_integer", "STR$(k%)"), ("str_unsigned", "STR$(uq~&&)"),
    ("str_single", "STR$(1.5!)"), ("str_double", "STR$(2.5#)"),
    ("str_currency", "STR$(3.25@)"), ("hex", "HEX$(n&)"), ("oct", "OCT$(n&)"), ("bin", "_BIN$(n&)"),
    ("chr", "CHR$(65)"), ("space", "SPACE$(5)"), ("string_code", "STRING$(5, 65)"),
    ("string_text", "STRING$(3, \"ab\")"), ("left", "LEFT$(t$, 3)"), ("right", "RIGHT$(t$, 3)"),
    ("mid", "MID$(t$, 2, 3)"), ("mid_rest", "MID$(t$, 2)"), ("ucase", "UCASE$(t$)"), ("lcase", "LCASE$(t$)"),
    ("ltrim", "LTRIM$(t$)"), ("rtrim", "RTRIM$(t$)"), ("trim", "_TRIM$(t$)"), ("mki", "MKI$(1)"),
    ("mkl", "MKL$(1)"), ("mks", "MKS$(1)"), ("mkd", "MKD$(1)"), ("mkc", "MKC$(1)"), ("mksmbf", "MKSMBF$(1)"),
    ("mkdmbf", "MKDMBF$(1)"), ("date", "DATE$"), ("time", "TIME$"), ("command", "COMMAND$"),
    ("environ_name", "ENVIRON$(\"PATH\")"), ("environ_number", "ENVIRON$(1)"), ("inkey", "INKEY$"),
    ("erdev", "ERDEV$"), ("varptr_text", "VARPTR$(n&)"), ("os", "_OS$"), ("errormessage", "_ERRORMESSAGE$(11)"),
    ("errormessage_last", "_ERRORMESSAGE$"), ("startdir", "_STARTDIR$"), ("fullpath", "_FULLPATH$(\".\")"),
    ("fullpath_made", "_FULLPATH$(\".\" + LEFT$(t$, 0))"), ("cwd", "_CWD$"), ("clipboard", "_CLIPBOARD$"),
    ("dir", "DIR$(\"live*.txt\")"), ("files", "_FILES$(\"live*.txt\")"), ("readfile", "_READFILE$(\"live1.txt\")"),
    ("concat", "t$ + u$"), ("literal_zero", "\"a\" + CHR$(0) + \"b\""), ("fixed_read", "fz"),
    ("fixed_zero_read", "fz0"), ("function_result", "Shout$(t$)"), ("function_made_argument", "Shout$(t$ + \"!\")"),
    ("deffn", "FNTwice$(t$)"),
]

RESULTS = (
    r"""DIM SHARED fz AS STRING * 4, fz0 AS STRING * 4
fz = "abcd": fz0 = "a" + CHR$(0) + "cd"
uq~&& = 12345
DEF FNTwice$ (x$) = x$ + x$
OPEN "live1.txt" FOR OUTPUT AS #3: PRINT #3, "one, two": PRINT #3, "three": CLOSE #3
OPEN "NUL" FOR OUTPUT AS #2
OPEN "live3.dat" FOR BINARY AS #4: PUT #4, 1, u$
DATA first, "second"
""",
    [(name, f"r$ = {e}: n& = n& + LEN({e})", "") for name, e in RESULT_EXPRESSIONS] + [
        ("strcmp_made", "n& = n& + _STRCMP(t$ + \"x\", u$) + _INSTRREV(t$ + \"x\", \"x\")", ""),
        ("print_file", "PRINT #2, _BIN$(n&); HEX$(n&); _OS$; LEFT$(t$, 2); TAB(30); SPC(2); t$ + u$", ""),
        ("print_using_file", "PRINT #2, USING \"& ##\"; t$ + \"!\"; 5", ""),
        ("write_file", "WRITE #2, t$ + \"!\", STR$(5)", ""),
        ("line_input_file", "OPEN \"live1.txt\" FOR INPUT AS #3: LINE INPUT #3, r$: CLOSE #3", ""),
        ("input_file", "OPEN \"live1.txt\" FOR INPUT AS #3: INPUT #3, r$, u2$: CLOSE #3", ""),
        ("input_chars_file", "OPEN \"live1.txt\" FOR INPUT AS #3: r$ = INPUT$(3, #3): CLOSE #3", ""),
        ("read_data", "RESTORE: READ r$, u2$", ""),
        ("get_string", "r$ = SPACE$(10): GET #4, 1, r$", ""),
        ("swap_strings", "r$ = \"a\" + t$: SWAP r$, u2$", ""),
        ("mid_statement", "r$ = t$ + \"\": MID$(r$, 2, 3) = \"xyz\"", ""),
        ("lset_rset", "r$ = SPACE$(8): LSET r$ = t$ + \"!\": RSET r$ = u$", ""),
        ("append", "r$ = \"\": FOR i = 1 TO 20: r$ = r$ + CHR$(65 + i): NEXT", ""),
        ("by_value_argument", "TakeText (t$), t$ + \"!\"", ""),
        ("select_case", "SELECT CASE t$ + \"!\"\nCASE \"x\": r$ = \"x\"\nCASE ELSE: r$ = \"y\"\nEND SELECT", ""),
        ("held_across_call", "r$ = t$ + Shout$(\"a\") + LEFT$(u$, Two%)", ""),
        ("fixed_assign", "fz = t$ + \"!\": r$ = fz + \"\"", ""),
        ("fixed_argument", "TakeText fz, t$: TakeText fz0, \"x\"", ""),
        ("operands_made", "n& = VAL(t$ + \"1\") + ASC(t$ + \"x\") + INSTR(t$ + \"x\", \"x\") + CVI(MKI$(1) + \"\")", ""),
        ("environ_set", "ENVIRON \"LIVE_SET=\" + t$", ""),
        ("clipboard_set", "_CLIPBOARD$ = t$ + \"!\"", ""),
        ("writefile", "_WRITEFILE \"live4.txt\", t$ + \"!\"", ""),
        ("open_made", "OPEN \"live\" + \"5.txt\" FOR OUTPUT AS #5: CLOSE #5", ""),
        ("title_made", "_TITLE t$ + \"!\"", ""),
        ("title_number", "_TITLE n&", ""),
        ("print_numbers_file", "PRINT #2, n&; 1.5!; 2.5#; 3.25@; -n&; Shout$(t$); FNTwice$(\"a\")", ""),
    ],
)

RESULT_PROCS = r"""
FUNCTION Shout$ (x$)
    Shout$ = UCASE$(x$) + "!"
END FUNCTION

FUNCTION Two%
    u$ = STRING$(40, "v")
    Two% = 2
END FUNCTION

SUB TakeText (a$, b$)
    a$ = a$ + b$
END SUB
"""

# Statements and calls that an error cuts short, each with a trapped error after it has taken
# something (a string temporary, an argument's copy, the pin on an array block, a descriptor, a C
# buffer); the handler resumes with the next statement.
ERRORS = (
    r"""ON ERROR GOTO handled
DIM SHARED ea$(5), er AS Rec, eq(3) AS Rec, ez AS STRING * 4
'$DYNAMIC
DIM pl(5) AS LONG, ps$(5), pf(5) AS Rec, pa(5) AS LONG
'$STATIC
DECLARE LIBRARY
    SUB rt_erase_array (block AS _INTEGER64, BYVAL bytes AS _INTEGER64, BYVAL strings AS LONG)
END DECLARE
""",
    [
        ("error_in_sub", "Failing", r"""SUB Failing
    DIM d$(5)
    REDIM e$(5)
    d$(1) = STRING$(20, "b"): e$(1) = d$(1)
    ERROR 5
    d$(2) = "never"
END SUB"""),
        ("error_in_function", "r$ = FailingFn$", r"""FUNCTION FailingFn$
    DIM d$(5)
    d$(1) = STRING$(20, "b")
    FailingFn$ = d$(1)
    ERROR 5
END FUNCTION"""),
        ("cut_assign", "r$ = UCASE$(t$) + CHR$(300)", ""),
        ("cut_assign_failed_result", "r$ = MID$(t$, 0, 1)", ""),
        ("cut_append", "r$ = \"\": r$ = r$ + UCASE$(t$) + CHR$(300)", ""),
        ("cut_element", "ea$(2) = UCASE$(t$) + CHR$(300)", ""),
        ("cut_field", "er.s = UCASE$(t$) + CHR$(300)", ""),
        ("cut_element_field", "eq(1).s = UCASE$(t$) + CHR$(300)", ""),
        ("cut_select_subject", "SELECT CASE UCASE$(t$) + CHR$(300)\nCASE \"x\": r$ = \"x\"\nEND SELECT", ""),
        ("cut_select_case", "SELECT CASE t$ + \"!\"\nCASE CHR$(300): r$ = \"x\"\nCASE ELSE: r$ = \"y\"\nEND SELECT", ""),
        ("cut_select_body", "SELECT CASE t$ + \"!\"\nCASE ELSE: r$ = UCASE$(t$) + CHR$(300): r$ = \"y\"\nEND SELECT", ""),
        ("cut_select_resume_label", "ON ERROR GOTO select_away\nSELECT CASE t$ + \"!\"\n"
         "CASE ELSE: r$ = UCASE$(t$) + CHR$(300)\nEND SELECT\nGOTO select_back\nselect_away:\n"
         "RESUME select_back\nselect_back:\nON ERROR GOTO handled", ""),
        ("cut_call_arguments", "TakeTwo t$ + \"!\", CHR$(300)", r"""SUB TakeTwo (a$, b$)
    a$ = a$ + b$
END SUB"""),
        ("cut_function_arguments", "n& = Measure&(t$ + \"!\", CINT(1E6))", r"""FUNCTION Measure& (a$, b AS INTEGER)
    Measure& = LEN(a$) + b
END FUNCTION"""),
        ("cut_lset", "r$ = SPACE$(8): LSET r$ = UCASE$(t$) + CHR$(300)", ""),
        ("cut_mid_statement", "r$ = t$ + \"\": MID$(r$, 2, 3) = UCASE$(t$) + CHR$(300)", ""),
        ("cut_statement_operands", "OPEN t$ + \"x\" FOR RANDOM AS #9 LEN = CINT(1E6)", ""),
        ("cut_in_function", "r$ = CutInFunction$(t$)", r"""FUNCTION CutInFunction$ (x$)
    CutInFunction$ = UCASE$(x$) + CHR$(300)
END FUNCTION"""),
        ("cut_in_sub", "CutInSub", r"""SUB CutInSub
    SELECT CASE t$ + "!"
    CASE ELSE: x$ = UCASE$(t$) + CHR$(300)
    END SELECT
END SUB"""),
        ("cut_resume_next", "ON ERROR RESUME NEXT: r$ = UCASE$(t$) + CHR$(300): ON ERROR GOTO handled", ""),
        ("cut_resume_next_in_sub", "ResumeNextInSub", r"""SUB ResumeNextInSub
    ON ERROR RESUME NEXT
    x$ = UCASE$(t$) + CHR$(300)
    SELECT CASE t$ + "!"
    CASE CHR$(300): x$ = "x"
    CASE ELSE: x$ = UCASE$(t$) + CHR$(300): x$ = "y"
    END SELECT
    TakeTwo x$, t$ + CHR$(300)
END SUB"""),
        ("cut_pin_long", "REDIM pl(5000) AS LONG: TakeLong pl(3), CINT(1E6)", r"""SUB TakeLong (x AS LONG, y AS INTEGER)
    x = y
END SUB"""),
        ("cut_pin_string", "REDIM ps$(50): ps$(3) = STRING$(20, \"x\"): TakeText ps$(3), CINT(1E6)",
         r"""SUB TakeText (x$, y AS INTEGER)
    x$ = STR$(y)
END SUB"""),
        ("cut_pin_field", "REDIM pf(50) AS Rec: pf(3).s = STRING$(20, \"x\"): TakeText pf(3).s, CINT(1E6)", ""),
        ("cut_fixed_argument", "TakeText ez, CINT(1E6)", ""),
        ("cut_array_argument", "TakeArray pa(), CINT(1E6)", r"""SUB TakeArray (a() AS LONG, y AS INTEGER)
    a(1) = y
END SUB"""),
        ("cut_library_argument", "z&& = 0: rt_erase_array z&&, 8, CLNG(1E12)", ""),
        ("byval_error", "ByvalFailing t$", r"""SUB ByvalFailing (BYVAL a AS STRING)
    a = a + STRING$(20, "f")
    ERROR 5
END SUB"""),
        ("select_resume_label_in_sub", "SelectResumeLabel", r"""SUB SelectResumeLabel
    ON ERROR GOTO local_away
    SELECT CASE t$ + "!"
    CASE ELSE: x$ = UCASE$(t$) + CHR$(300)
    END SELECT
    EXIT SUB
local_away:
    RESUME local_back
local_back:
END SUB"""),
    ],
)
ERRORS_TAIL = "handled:\nRESUME NEXT\n"

# Replies typed at the console, read from standard input: 1,000 of each family in turn.
CONSOLE = (
    "",
    [
        ("line_input_console", "LINE INPUT r$", ""),
        ("input_console", "INPUT \"\", r$, u2$", ""),
        ("input_chars_console", "r$ = INPUT$(3)", ""),
    ],
)
# Text drawn on a graphics screen: the program opens a window.
GRAPHICS = (
    "SCREEN 12\n",
    [
        ("draw_made", "DRAW \"BM10,10 R\" + STR$(5)", ""),
        ("printstring_made", "_PRINTSTRING (1, 1), t$ + \"!\"", ""),
        ("printstring_number", "_PRINTSTRING (1, 20), n&", ""),
    ],
)

STDIN = {"live_console": "line of text\n" * 1000 + "first, second\n" * 1000 + "abc" * 1000}

# Statements that drop every string at once, each in a program of its own that repeats itself
# (the pass number and the count after the 10th pass are kept in the environment).
RESTART = r"""DECLARE LIBRARY
    FUNCTION rt_live_strings&& ()
END DECLARE
TYPE Rec
    s AS STRING
    n AS LONG
END TYPE
DIM b$(50), q(5) AS Rec
10 n = VAL(ENVIRON$("LIVE_PASS")) + 1
ENVIRON "LIVE_PASS=" + STR$(n)
REDIM a$(50), r(5) AS Rec
s$ = STRING$(30, "s"): r(1).s = s$: q(2).s = s$ + s$
FOR i = 0 TO 50: a$(i) = STRING$(30, "a"): b$(i) = a$(i): NEXT
IF n = 10 THEN ENVIRON "LIVE_AT10=" + STR$(rt_live_strings)
IF n < 1000 THEN {again}
d&& = rt_live_strings - VAL(ENVIRON$("LIVE_AT10"))
IF d&& = 0 THEN PRINT "{name}" ELSE PRINT "{name}"; d&&
"""
RESTARTS = {"live_clear": "CLEAR: GOTO 10", "live_run": "RUN 10"}

GROUPS = {
    "live_arrays": (ARRAYS, "", ""),
    "live_procs": (PROCS, "", ""),
    "live_fields": (FIELDS, "", ""),
    "live_results": (RESULTS, RESULT_PROCS, ""),
    "live_errors": (ERRORS, "", ERRORS_TAIL),
    "live_console": (CONSOLE, "", ""),
    "live_graphics": (GRAPHICS, "", ""),
}
# Groups the benchmark leaves out: it has no replies to type and no window to draw in.
NOT_BENCHED = set(STDIN) | {"live_graphics"}


# Families that ask the host (files, folders, the clipboard, the keyboard) or make a thousand
# strings a pass: the benchmark runs them every 100th pass only, so that millions of passes of
# the rest take minutes.
HEAVY = {"records_erase_static_block", "local_fixed", "field_closed", "inkey", "environ_name", "environ_number",
         "fullpath", "fullpath_made", "cwd", "clipboard", "clipboard_set", "writefile", "open_made", "dir", "files", "readfile", "line_input_file", "input_file",
         "input_chars_file"}


def restart_program(name):
    return RESTART.replace("{again}", RESTARTS[name]).replace("{name}", name[5:]), [name[5:]]


def program(group, counting=True, only=None, text=None):
    """The program of one group and its expected output. Counting: each family 10 times, then
    990 more, printing its name and the growth of the live strings, bindings and blocks (nothing
    when they did not grow). Otherwise every family once a pass (a heavy one every 100th), for the
    passes COMMAND$ gives, then the working set in KiB. `only` names the one family to run;
    `text`, an expression that t$ takes in place of its short text."""
    (declarations, families), procedures, tail = GROUPS[group]
    # A family may call the procedures another one brings.
    procedures = "\n".join(procs for _, _, procs in families if procs) + "\n" + procedures
    if only is not None:
        families = [f for f in families if f[0] == only]
    prelude = PRELUDE if text is None else PRELUDE.replace('t$ = "  Some text  "', "t$ = " + text)
    lines = [prelude, declarations]
    if counting:
        lines.append("DECLARE LIBRARY\n    FUNCTION rt_live_strings&& ()\n    FUNCTION rt_live_bindings&& ()\n"
                     "    FUNCTION rt_live_blocks&& ()\nEND DECLARE\n")
        # The names are read first: a family may READ DATA of its own.
        lines.append(f"DIM names$({len(families)})")
        lines.append("RESTORE names")
        lines.append(f"FOR k% = 1 TO {len(families)}: READ names$(k%): NEXT")
        lines.append(f"FOR k% = 1 TO {len(families)}")
        lines.append("    name$ = names$(k%)")
        lines.append("    FOR pass& = 1 TO 10: GOSUB one_pass: NEXT")
        lines.append("    s0&& = rt_live_strings: b0&& = rt_live_bindings: k0&& = rt_live_blocks")
        lines.append("    FOR pass& = 11 TO 1000: GOSUB one_pass: NEXT")
        lines.append("    ds&& = rt_live_strings - s0&&: db&& = rt_live_bindings - b0&&: dk&& = rt_live_blocks - k0&&")
        lines.append("    IF ds&& = 0 AND db&& = 0 AND dk&& = 0 THEN PRINT name$ ELSE PRINT name$; ds&&; db&&; dk&&")
        lines.append("NEXT")
    else:
        lines.append("DECLARE LIBRARY\n    FUNCTION rt_working_set_kb& ()\nEND DECLARE\n")
        lines.append("passes&& = VAL(COMMAND$)")
        lines.append("FOR pass&& = 1 TO passes&&")
        lines.append(f"    FOR k% = 1 TO {len(families)}: GOSUB one_pass: NEXT")
        lines.append("NEXT")
        lines.append("PRINT rt_working_set_kb&")
    lines.append("END")
    lines.append("names:")
    lines.extend(f'DATA "{name}"' for name, _, _ in families)
    lines.append("one_pass:")
    lines.append("SELECT CASE k%")
    for k, (name, _, _) in enumerate(families, 1):
        every = "IF pass&& MOD 100 = 0 THEN " if name in HEAVY and not counting else ""
        lines.append(f"CASE {k}: {every}GOSUB family{k}")
    lines.append("END SELECT")
    lines.append("RETURN")
    for k, (_, body, _) in enumerate(families, 1):
        lines.append(f"family{k}:")
        lines.append(body)
        lines.append("RETURN")
    lines.append(tail)
    lines.append(procedures)
    expected = [name for name, _, _ in families]
    return "\n".join(lines) + "\n", expected
