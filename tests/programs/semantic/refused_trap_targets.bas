' A trap's handler must exist in the main program, as a GOTO's target must; EXIT SUB and EXIT
' FUNCTION have no procedure to leave at module level. Each compiled and did nothing.
ON KEY(1) GOSUB Nowhere
ON TIMER(1) GOSUB 500
ON KEY(2) GOSUB Handler
EXIT SUB
EXIT FUNCTION
EXIT DEF
END
Handler: RETURN
SUB Arm
    ON KEY(3) GOSUB Missing
    ON TIMER(2) GOSUB Handler
    EXIT SUB
END SUB
