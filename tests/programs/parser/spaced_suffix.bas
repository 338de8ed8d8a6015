' A type suffix written apart from its name still belongs to the name.
b% = 5
b = 2
c& = 7
PRINT b %
PRINT c &; b
