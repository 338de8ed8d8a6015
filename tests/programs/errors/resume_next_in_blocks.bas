' RESUME NEXT goes on with the statement after the failing one, also inside blocks
ON ERROR GOTO handler
FOR t = 1 TO 2: ERROR 53: PRINT "for"; t: NEXT
i = 0
DO WHILE i < 2
  i = i + 1
  IF i = 2 THEN
    ERROR 6
    PRINT "if"; i
  END IF
LOOP
SELECT CASE i
  CASE 2
    ERROR 5
    PRINT "case"
END SELECT
d = 0
FOR t = 1 TO 2
  PRINT "retried"; 10 / d
NEXT
CALL Inner
PRINT "end"
END

handler:
PRINT "err"; ERR
IF ERR = 11 THEN d = 5: RESUME
RESUME NEXT

SUB Inner
  ON ERROR GOTO 0
END SUB
