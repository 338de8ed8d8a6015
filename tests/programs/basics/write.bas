' WRITE quotes strings and separates items with commas.
WRITE 1, "two", 3.5, -4
WRITE "a,b", ""
WRITE
x% = 5: y# = 1 / 3#: WRITE x%, y#
