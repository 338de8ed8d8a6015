// Window-side services of the IDE's host layer: native message boxes, the size of a window's
// frame, and decoding the PNG or BMP image used as window icon and splash.
#pragma once

#include <string>

struct SDL_Surface;
struct SDL_Window;

namespace host {

enum class BoxKind { error, warning, information, question, plain };
enum class BoxReply { yes, no, cancel, ok };
enum class BoxButtons { ok, yes_no, yes_no_cancel };

// A native box without owner window, with those buttons.
BoxReply message_box(const std::string& title, const std::string& text, BoxKind kind, BoxButtons buttons);

// True where the host's boxes would live outside the IDE (X11: a separate process that outlives
// a killed IDE and answers only Enter and Esc): the IDE then draws its boxes itself.
bool ide_draws_boxes();

// The IDE's window. Where a window manager hands the keyboard only to a box that belongs to the
// focused window (X11), boxes are tied to it as transient dialogs; Windows boxes keep no owner.
void set_box_parent(SDL_Window* window);

// The frame an overlapped, resizable, captioned window adds around its client area; 0 by 0
// where the window system draws frames outside the program's control.
void window_frame_size(int& w, int& h);

// Decodes a PNG or BMP file into a new 32-bit ARGB surface, or null.
SDL_Surface* load_image(const std::string& path);

}  // namespace host
