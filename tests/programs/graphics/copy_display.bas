' _COPYIMAGE copies the source (the screen unless _SOURCE names an image), the screen (0) or a
' given image, with its size, pixels and palette; drawing on a copy leaves the original alone
' and the other way round. _AUTODISPLAY tells whether drawing shows at once: _DISPLAY turns
' that off on a graphics screen only.
ON ERROR GOTO refused
PRINT _AUTODISPLAY;
_DISPLAY
PRINT _AUTODISPLAY
shot& = _COPYIMAGE
shot& = _COPYIMAGE(0)
SCREEN 13
PRINT _AUTODISPLAY;
_DISPLAY
PRINT _AUTODISPLAY;
_AUTODISPLAY
PRINT _AUTODISPLAY
PALETTE 40, 63 * 256
PSET (5, 5), 40
shot& = _COPYIMAGE
PSET (5, 5), 9
_SOURCE shot&: a = POINT(5, 5): _SOURCE 0
PRINT shot& < 0; _WIDTH(shot&); _HEIGHT(shot&); a; POINT(5, 5); _GREEN(40, shot&); _RED(40, shot&)
SCREEN _NEWIMAGE(640, 480, 32)
PSET (1, 1), _RGB32(10, 20, 30)
whole& = _COPYIMAGE(0)
pic& = _NEWIMAGE(20, 10, 32)
_DEST pic&: PSET (2, 2), _RGB32(200, 0, 0)
twin& = _COPYIMAGE(pic&, 33)
_DEST twin&: PSET (2, 2), _RGB32(0, 0, 99): PSET (3, 3), _RGB32(0, 99, 0)
_DEST 0
_SOURCE pic&
PRINT HEX$(POINT(2, 2)); " "; HEX$(POINT(3, 3)); " ";
_SOURCE twin&
PRINT HEX$(POINT(2, 2)); " "; HEX$(POINT(3, 3)); _WIDTH(twin&); _HEIGHT(twin&)
_SOURCE pic&
third& = _COPYIMAGE
_SOURCE third&: b~& = POINT(2, 2): _SOURCE whole&: c~& = POINT(1, 1): _SOURCE 0
PRINT HEX$(b~&); " "; HEX$(c~&); _WIDTH(whole&); twin& <> pic& AND third& <> pic& AND third& <> twin&
_FREEIMAGE twin&
dead& = _COPYIMAGE(twin&)
dead& = _COPYIMAGE(-77, 33)
END

refused:
PRINT "error"; ERR; "in line"; ERL
RESUME NEXT
