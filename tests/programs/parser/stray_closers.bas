' Block words with no block of their kind open name the block they lack.
PRINT 1
NEXT
LOOP
WEND
ELSE
ELSEIF x THEN
CASE 1
FOR i = 1 TO 2
    LOOP
NEXT
