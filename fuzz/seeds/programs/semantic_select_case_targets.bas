' Line numbers and labels inside CASE and CASE ELSE bodies are jump targets.
x = 1: GOTO 270
SELECT CASE x
CASE 1
250 PRINT "one"
Again:
CASE ELSE
270 PRINT "y"
END SELECT
IF x = 1 THEN GOTO Again
