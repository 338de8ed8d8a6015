' SWAP of elements of a record array (with a STRING * n field) inside a SUB ... STATIC, called
' twice: the exchange's temporary record is set up like any other local.
TYPE Entry
  score AS INTEGER
  nm AS STRING * 4
END TYPE
DECLARE SUB Sort (h() AS Entry, n%)
DIM h(3) AS Entry
h(1).score = 5: h(1).nm = "ann"
h(2).score = 9: h(2).nm = "bob"
h(3).score = 7: h(3).nm = "cy"
Sort h(), 3
FOR i = 1 TO 3: PRINT h(i).nm; h(i).score: NEXT
h(3).score = 10
Sort h(), 3
FOR i = 1 TO 3: PRINT h(i).nm; h(i).score: NEXT

SUB Sort (h() AS Entry, n%) STATIC
  FOR pass = 1 TO n% - 1
    FOR i = 1 TO n% - pass
      IF h(i).score < h(i + 1).score THEN SWAP h(i), h(i + 1)
    NEXT
  NEXT
END SUB
