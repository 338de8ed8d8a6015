' Mandelbrot kernel: escape counts over a 600 x 400 grid, 200 iterations at most.
DEFDBL A-H, O-Z
DEFLNG I-N
total = 0
FOR py = 0 TO 399
  y0 = py / 200# - 1#
  FOR px = 0 TO 599
    x0 = px / 200# - 2#
    x = 0: y = 0: n = 0
    DO WHILE n < 200 AND x * x + y * y <= 4#
      xt = x * x - y * y + x0
      y = 2# * x * y + y0
      x = xt
      n = n + 1
    LOOP
    total = total + n
  NEXT px
NEXT py
PRINT total
