' The program window as the extension functions see it: it exists, has a handle, moves, hides
' and shows again, takes an image or the program's icon, minimizes; the desktop is the test
' display (1024 x 768).
DECLARE LIBRARY
    FUNCTION IsWindowVisible% (BYVAL hwnd AS _INTEGER64)
    FUNCTION IsWindow% (BYVAL hwnd AS _INTEGER64)
    FUNCTION SendMessageW&& (BYVAL hwnd AS _INTEGER64, BYVAL msg AS LONG, BYVAL w AS _INTEGER64, BYVAL l AS _INTEGER64)
    FUNCTION LoadIconW&& (BYVAL module AS _INTEGER64, BYVAL id AS _INTEGER64)
END DECLARE
CONST WM_GETICON = &H7F, ICON_BIG = 1, IDI_APPLICATION = 32512
OPEN "result.txt" FOR OUTPUT AS #1
PRINT #1, "exists"; _SCREENEXISTS
h&& = _WINDOWHANDLE
PRINT #1, "handle"; h&& <> 0; IsWindow%(h&&) <> 0
PRINT #1, "desktop"; _DESKTOPWIDTH; _DESKTOPHEIGHT
_SCREENMOVE 120, 80
PRINT #1, "moved"; _SCREENX; _SCREENY
PRINT #1, "visible"; IsWindowVisible%(h&&) <> 0
_SCREENHIDE
PRINT #1, "hidden"; IsWindowVisible%(h&&) <> 0; _SCREENEXISTS
_SCREENSHOW
PRINT #1, "shown"; IsWindowVisible%(h&&) <> 0
PRINT #1, "icon"; SendMessageW&&(h&&, WM_GETICON, ICON_BIG, 0) <> 0
img& = _NEWIMAGE(16, 16, 32)
_ICON img&
icon&& = SendMessageW&&(h&&, WM_GETICON, ICON_BIG, 0)
PRINT #1, "image icon"; icon&& <> 0; icon&& = LoadIconW&&(0, IDI_APPLICATION)
_ICON
icon&& = SendMessageW&&(h&&, WM_GETICON, ICON_BIG, 0)
PRINT #1, "program icon"; icon&& = LoadIconW&&(0, IDI_APPLICATION)
PRINT #1, "minimized"; _SCREENICON
_SCREENICON
_DELAY 0.5
PRINT #1, "minimized"; _SCREENICON
CLOSE #1
SYSTEM
