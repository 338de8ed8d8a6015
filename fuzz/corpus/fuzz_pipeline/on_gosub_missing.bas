X = 1
ON X GOSUB First, Second
END
First:
RETURN
