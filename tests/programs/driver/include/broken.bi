' Five lines that parse, then one with an operand missing.
CONST LOW = 1
CONST HIGH = 2
TYPE Pair
    x AS INTEGER
END TYPE: total = LOW + * HIGH
