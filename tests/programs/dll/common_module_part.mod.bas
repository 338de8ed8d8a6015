COMMON SHARED sum AS LONG
SUB AddTo (n AS LONG)
    sum = sum + n
END SUB
