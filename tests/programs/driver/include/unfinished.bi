' Its last line stops after an operator.
total = 1 +
