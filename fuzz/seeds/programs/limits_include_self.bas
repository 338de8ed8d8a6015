' A program that includes itself is not inserted into itself: that line is skipped as a circle.
'$INCLUDE: 'include_self.bas'
DECLARE SUB hello ()
hello

SUB hello
    PRINT "hello once"
END SUB
