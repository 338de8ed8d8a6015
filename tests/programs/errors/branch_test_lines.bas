' An error in an ELSEIF test or a CASE test names the numbered line of that ELSEIF or CASE, as
' a loop's test names its own line.
ON ERROR GOTO 1000
x = 2
10 IF x = 1 THEN
20   PRINT "one"
30 ELSEIF 6 \ (x - 2) THEN
40   PRINT "two"
50 END IF
60 SELECT CASE x
70 CASE 1
80   PRINT "one"
90 CASE 3, 6 \ (x - 2)
100 END SELECT
110 SELECT CASE "b"
120 CASE IS < "a": PRINT "before"
130 CASE "a" TO STRING$(x \ (x - 2), "z")
140 END SELECT
150 PRINT "done"
160 END
1000 PRINT "ERR"; ERR; "ERL"; ERL
1010 RESUME NEXT
