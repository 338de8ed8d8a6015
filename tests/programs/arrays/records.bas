' Records: fields of every kind, fixed-length string fields, nested records, arrays of records,
' records holding arrays' worth of fields, whole-record assignment and LEN.
TYPE Spot
  X AS INTEGER
  Y AS LONG
END TYPE
TYPE Person
  Nm AS STRING * 6
  Age AS INTEGER
  Home AS Spot
  Score AS DOUBLE
END TYPE
DIM P AS Person, Q AS Person, Crowd(1 TO 3) AS Person
P.Nm = "Ann": P.Age = 31: P.Home.X = 4: P.Home.Y = 70000: P.Score = 2.5
PRINT "["; P.Nm; "]"; P.Age; P.Home.X; P.Home.Y; P.Score
Q = P
P.Nm = "Bartholomew": P.Home.X = -1
PRINT "["; Q.Nm; "]"; Q.Home.X; "["; P.Nm; "]"; P.Home.X
Crowd(2) = Q
Crowd(3).Nm = "Cy": Crowd(3).Home.Y = 5
Crowd(1).Home = Crowd(3).Home
PRINT "["; Crowd(2).Nm; "]"; Crowd(2).Age; Crowd(1).Home.Y; "["; Crowd(1).Nm; "]"
PRINT LEN(P); LEN(P.Home); LEN(Crowd(1)); LEN(P.Age); LEN(P.Nm)
DIM I AS INTEGER, L AS LONG, S AS SINGLE, D AS DOUBLE, C AS CURRENCY
PRINT LEN(I); LEN(L); LEN(S); LEN(D); LEN(C); LEN(I%); LEN(Crowd(1).Score)
