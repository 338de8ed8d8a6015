' _RGB and _RGBA suit a colour to an image: the 32-bit value on a 32-bit image, the nearest
' palette colour on one with a palette (the destination's, or the image named last); _ALPHA
' reads the alpha part back. The text screen has no image to suit.
ON ERROR GOTO refused
c~& = _RGB(255, 0, 0)
c~& = _RGBA(255, 0, 0, 9)
c = _ALPHA(15)
SCREEN _NEWIMAGE(640, 480, 32)
PRINT _RGB(255, 0, 0); _RGB(1, 2, 3); _RGBA(255, 0, 0, 128); _RGBA(0, 0, 0, 0); HEX$(_RGB(300, -5, 128))
PRINT _ALPHA(_RGBA(10, 20, 30, 200)); _ALPHA(_RGB(10, 20, 30)); _ALPHA(&H40FFFFFF)
vga& = _NEWIMAGE(16, 16, 12)
mcga& = _NEWIMAGE(16, 16, 13)
' 128 grey is nearer light grey (170) than dark grey (85)
PRINT _RGB(200, 20, 10, vga&); _RGB(128, 128, 128, vga&); _RGB(100, 100, 100, vga&); _RGBA(255, 255, 0, 0, vga&)
PRINT _RGB(255, 0, 0, mcga&); _ALPHA(4, vga&); _ALPHA(&H40FFFFFF, mcga&)
_DEST vga&
d = _RGB(255, 255, 0): e = _RGBA(0, 0, 160, 7): f = _ALPHA(2)
_DEST 0
PRINT d; e; f
c~& = _RGB(1, 2, 3, -77)
c~& = _RGBA(1, 2, 3, 4, 99)
c = _ALPHA(1, -77)
img32& = _NEWIMAGE(8, 8, 32)
SCREEN 13
PRINT _RGB(255, 0, 0); _RGB(170, 0, 0); _RGBA(255, 255, 255, 0)
PRINT _RGB(255, 0, 0, img32&); _RGBA(255, 0, 0, 128, img32&)
PRINT _ALPHA(&H40FFFFFF); _ALPHA(&H40FFFFFF, img32&)
END

refused:
PRINT "error"; ERR; "in line"; ERL
RESUME NEXT
