' A FOR counter that steps past its kind's range is Overflow at NEXT, and the loop is left;
' a start, limit or step the counter cannot hold is Overflow before the body runs. Both under
' ON ERROR RESUME NEXT, under a handler that resumes next, and inside a SUB.
ON ERROR RESUME NEXT
n = 0
FOR i% = 32766 TO 32767
  n = n + 1
NEXT i%
PRINT "INTEGER"; n; i%; ERR
n = 0
FOR i% = -32767 TO -32768 STEP -1
  n = n + 1
NEXT i%
PRINT "INTEGER down"; n; i%
n = 0
FOR l& = 2147483646 TO 2147483647
  n = n + 1
NEXT
PRINT "LONG"; n; l&
n = 0
FOR b%% = 126 TO 127
  n = n + 1
NEXT
PRINT "_BYTE"; n; b%%
n = 0
FOR u~% = 65534 TO 65535
  n = n + 1
NEXT
PRINT "_UNSIGNED INTEGER"; n; u~%
n = 0
FOR q&& = 9223372036854775806 TO 9223372036854775807
  n = n + 1
NEXT
PRINT "_INTEGER64"; n; q&&
n = 0
FOR i% = 1 TO 10 STEP 40000
  n = n + 1
NEXT
PRINT "STEP 40000"; n
n = 0
FOR b%% = 1 TO 300
  n = n + 1
NEXT
PRINT "_BYTE TO 300"; n
n = 0
FOR j% = 1 TO 2
  FOR i% = 32766 TO 32767
    n = n + 1
  NEXT i%
NEXT j%
PRINT "nested"; n; j%
Inside
ON ERROR GOTO Handler
n = 0
FOR i% = 32766 TO 32767
  n = n + 1
NEXT i%
PRINT "handler then"; n; i%
n = 0
big& = 40000
FOR i% = big& TO 40010
  n = n + 1
NEXT i%
PRINT "start 40000"; n
FOR i% = 1 TO big&
  n = n + 1
NEXT i%
PRINT "limit 40000"; n
END

Handler:
PRINT "handler:"; ERR; "line"; ERL
RESUME NEXT

SUB Inside
  ON ERROR RESUME NEXT
  n = 0
  FOR i% = 32766 TO 32767
    n = n + 1
  NEXT i%
  PRINT "SUB"; n; i%
END SUB
