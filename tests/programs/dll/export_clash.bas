SUB My.Sub (n AS INTEGER)
    n = 1
END SUB

SUB My_Sub (n AS INTEGER)
    n = 2
END SUB
