' The window settings without a window (output redirected): accepted values change nothing
' that can be seen and the queries answer 0; values out of range are Illegal function calls.
ON ERROR GOTO trap
PRINT "queries"; _SCREENEXISTS; _WINDOWHASFOCUS; _WINDOWHANDLE; _SCREENICON; _SCREENX; _SCREENY
PRINT "resize"; _RESIZE; _RESIZEWIDTH; _RESIZEHEIGHT
_RESIZE ON, _SMOOTH
_RESIZE OFF
_RESIZE , _STRETCH
_FPS 30
_FPS _AUTO
PRINT "fps 0": _FPS 0
PRINT "fps -5": _FPS -5
_ALLOWFULLSCREEN _OFF
_ALLOWFULLSCREEN _ALL
_ALLOWFULLSCREEN
PRINT "allow 7": _ALLOWFULLSCREEN 7
img& = _NEWIMAGE(16, 16, 32)
_ICON img&
_ICON
_ICON img&, img&
PRINT "icon 12345": _ICON 12345
PRINT "icon small 3": _ICON img&, 3
_SCREENHIDE
_SCREENSHOW
_SCREENICON
_MOUSEMOVE 10, 10
PRINT "end"
END
trap:
PRINT "error"; ERR
RESUME NEXT
