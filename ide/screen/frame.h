// One frame of the IDE's screen, drawn back to front from the application state.
#pragma once

void render_intellisense_popup();
// Top-left corner of the completion popup as it is drawn (kept inside the window).
void intellisense_origin(int& x, int& y);
// Clears the screen and the dialog hit rectangles and draws everything.
void render_frame();
