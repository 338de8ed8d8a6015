' An array parameter and the array passed to it are one array for the whole call: a REDIM or
' ERASE of either, by the array's name or through the parameter, shows in the other at once and
' after the call. Numeric, string and record arrays; SUB and FUNCTION; an array passed twice.
DECLARE FUNCTION f& (b() AS LONG)
DECLARE FUNCTION fr% (b() AS Rec)
DECLARE SUB grow (b() AS LONG)
DECLARE SUB shrink (b() AS LONG)
DECLARE SUB gone (b() AS STRING)
DECLARE SUB longer (b() AS STRING)
DECLARE SUB recs (b() AS Rec)
DECLARE SUB twice (x() AS LONG, y() AS LONG)
DECLARE SUB handon (b() AS LONG)
DECLARE FUNCTION total& (b() AS LONG, n AS INTEGER)
TYPE Rec
    t AS STRING * 4
    n AS LONG
END TYPE
REDIM SHARED a(10) AS LONG, a$(5), ra(1 TO 3) AS Rec
ON ERROR GOTO failed

x& = f&(a()): PRINT "function:"; x&; UBOUND(a); a(1000)
REDIM a(3) AS LONG: grow a(): PRINT "through the parameter:"; UBOUND(a); a(20)
shrink a(): PRINT "shrunk:"; UBOUND(a)
a$(5) = "five": longer a$(): PRINT "strings:"; UBOUND(a$); a$(5); a$(400)
gone a$(): PRINT "erased"
n% = fr%(ra()): PRINT "records:"; n%; UBOUND(ra); ra(50).n; ra(50).t
recs ra(): PRINT "records shrunk:"; UBOUND(ra)
REDIM a(3) AS LONG: twice a(), a(): PRINT "twice:"; UBOUND(a); a(30)
REDIM a(3) AS LONG: handon a(): PRINT "handed on:"; UBOUND(a); a(40)
REDIM a(3) AS LONG: PRINT "later argument:"; total&(a(), Big%); UBOUND(a)
END

failed:
PRINT "error"; ERR; ": ";
RESUME NEXT

FUNCTION f& (b() AS LONG)
    REDIM a(1000) AS LONG
    b(1000) = 7
    PRINT "inside:"; UBOUND(b); a(1000)
    f& = UBOUND(b)
END FUNCTION

SUB grow (b() AS LONG)
    REDIM b(20) AS LONG
    a(20) = 5
    PRINT "grown:"; UBOUND(a); b(20)
END SUB

SUB shrink (b() AS LONG)
    REDIM a(2) AS LONG
    PRINT "inside:"; UBOUND(b)
    b(5) = 1
END SUB

SUB longer (b() AS STRING)
    REDIM PRESERVE a$(400)
    b(400) = "end"
    PRINT "inside:"; UBOUND(b); b(5)
END SUB

SUB gone (b() AS STRING)
    ERASE a$
    PRINT "inside: ";
    PRINT UBOUND(b)
END SUB

FUNCTION fr% (b() AS Rec)
    REDIM ra(1 TO 50) AS Rec
    b(50).n = 5: b(50).t = "rec"
    fr% = UBOUND(b)
END FUNCTION

SUB recs (b() AS Rec)
    REDIM ra(1 TO 2) AS Rec
    PRINT "inside:"; UBOUND(b)
    b(3).n = 1
END SUB

SUB twice (x() AS LONG, y() AS LONG)
    REDIM x(30) AS LONG
    y(30) = 9
    PRINT "inside:"; UBOUND(x); UBOUND(y); x(30)
END SUB

SUB handon (b() AS LONG)
    grow2 b()
    PRINT "inside:"; UBOUND(b); UBOUND(a); b(40)
END SUB

SUB grow2 (c() AS LONG)
    REDIM a(40) AS LONG
    c(40) = 4
END SUB

FUNCTION Big%
    REDIM a(50) AS LONG
    a(50) = 6
    Big% = 50
END FUNCTION

FUNCTION total& (b() AS LONG, n AS INTEGER)
    total& = UBOUND(b) + b(n)
END FUNCTION
