// One frame of the IDE's screen, drawn back to front from the application state.
#pragma once

void render_intellisense_popup();
// Clears the screen and the dialog hit rectangles and draws everything.
void render_frame();
