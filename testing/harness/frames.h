// What the end-to-end tests read of the frames a headless run keeps: a kept
// frame, the lit pixels of a rectangle of it, and whether one of the shell's
// menu windows (the play-mode menu's, the pause menu's) is open on it.
#pragma once
#include <string>

#include "console/host/headless/screenshot.h"

namespace harness {

// The frame kept at `vblank` in the run's output folder; false when there is
// none.
bool read_frame(const std::string& out, int vblank, console::Rgba* f);

// Pixels of x0 <= x < x1, y0 <= y < y1 brighter than dark grey.
int lit_pixels(const console::Rgba& f, int x0, int y0, int x1, int y1);

// The left edge of a shell menu window: a light grey frame down column 134,
// whatever the game shows behind it.
bool shell_menu_open(const console::Rgba& f);

}  // namespace harness
