' Without line numbers an error in an ELSEIF or a CASE test names the source line of that
' ELSEIF or CASE, in a SUB too, and so does the message of an error no handler takes.
ON ERROR GOTO h
x = 2
IF x = 1 THEN
  PRINT "one"
ELSEIF x = 3 THEN
  PRINT "three"
ELSEIF 6 \ (x - 2) THEN
END IF
Pick x
ON ERROR GOTO 0
SELECT CASE x
CASE 1
  PRINT "one"
CASE IS > 6 \ (x - 2)
END SELECT
END
h:
PRINT "ERR"; ERR; "ERL"; ERL
RESUME NEXT
SUB Pick (v)
  SELECT CASE v
  CASE 1: PRINT "one"
  CASE 6 \ (v - 2)
  END SELECT
END SUB
