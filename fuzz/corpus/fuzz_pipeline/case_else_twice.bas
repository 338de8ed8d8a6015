X = 1
SELECT CASE X
    CASE 1
        PRINT "one"
    CASE ELSE
        PRINT "other"
    CASE ELSE
        PRINT "again"
END SELECT
