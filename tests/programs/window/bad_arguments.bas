' Texts where the window statements and functions take numbers.
_MOUSEMOVE "left", 2
_FPS "fast"
x = _MESSAGEBOX("a", "b", "ok", "info", "yes")
