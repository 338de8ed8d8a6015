' WIDTH LPRINT sets the printer's line width: LPRINT then wraps its text after that column.
WIDTH LPRINT 10
LPRINT "abcdefghijklmnop"
LPRINT "12345"
WIDTH LPRINT 255
LPRINT "abcdefghijklmnopqrstuvwxyz"
