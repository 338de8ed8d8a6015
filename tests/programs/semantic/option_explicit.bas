OPTION _EXPLICIT
DIM Total AS INTEGER
Total = 1
Count = Total + 1
PRINT Count
