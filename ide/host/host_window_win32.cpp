// Window services of the Windows host: MessageBoxA and the frame of an overlapped window.
#include <windows.h>

#include "host/host_window.h"

namespace host {

static UINT box_icon(BoxKind kind) {
    switch (kind) {
    case BoxKind::error: return MB_ICONERROR;
    case BoxKind::warning: return MB_ICONWARNING;
    case BoxKind::information: return MB_ICONINFORMATION;
    case BoxKind::question: return MB_ICONQUESTION;
    default: return 0;
    }
}

bool ide_draws_boxes() { return false; }

void set_box_parent(SDL_Window*) {}

// MB_SETFOREGROUND: the box takes the keyboard even though it has no owner window.
BoxReply message_box(const std::string& title, const std::string& text, BoxKind kind, BoxButtons buttons) {
    UINT type = buttons == BoxButtons::yes_no_cancel ? MB_YESNOCANCEL
                : buttons == BoxButtons::yes_no      ? MB_YESNO
                                                     : MB_OK;
    switch (MessageBoxA(nullptr, text.c_str(), title.c_str(), box_icon(kind) | type | MB_SETFOREGROUND)) {
    case IDYES: return BoxReply::yes;
    case IDNO: return BoxReply::no;
    case IDCANCEL: return buttons == BoxButtons::yes_no_cancel ? BoxReply::cancel : BoxReply::ok;
    default: return BoxReply::ok;
    }
}

void window_frame_size(int& w, int& h) {
    RECT r{0, 0, 100, 100};
    if (AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0)) {
        w = (r.right - r.left) - 100;
        h = (r.bottom - r.top) - 100;
        if (w > 0 && h > 0) return;
    }
    w = 2 * GetSystemMetrics(SM_CXSIZEFRAME);
    h = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYSIZEFRAME);
}

}  // namespace host
