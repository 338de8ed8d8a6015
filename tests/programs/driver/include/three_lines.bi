' three lines that stand for one
CONST GREETING = "hi"
CONST COUNT = 3
