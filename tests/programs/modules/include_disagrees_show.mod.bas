'$INCLUDE: 'include/module decls.bi'
SUB Show (n AS LONG)
    PRINT n
END SUB
