' How many files of the temporary folder hold text$ (COMMON values left there in clear).
FUNCTION TempHolds (text$)
    ON ERROR GOTO unreadable
    folder$ = ENVIRON$("TEMP")
    f$ = DIR$(folder$ + "\*")
    DO WHILE f$ <> ""
        body$ = ""
        OPEN folder$ + "\" + f$ FOR BINARY AS #9
        IF LOF(9) < 1000000 THEN body$ = INPUT$(LOF(9), #9)
        CLOSE #9
        IF INSTR(body$, text$) > 0 THEN TempHolds = TempHolds + 1
        f$ = DIR$
    LOOP
    EXIT FUNCTION
unreadable:
    RESUME NEXT
END FUNCTION
