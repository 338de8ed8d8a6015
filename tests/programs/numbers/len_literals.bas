' LEN of a numeric literal is the size of the literal's type.
PRINT LEN(1); LEN(40000); LEN(3000000000&&); LEN(1.5); LEN(1.5#); LEN(2@); LEN(7&)
