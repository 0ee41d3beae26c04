// The module's display and frames: where the emulated picture goes on the
// 480 x 272 screen (screen.cpp), the compose of the frame image with the
// wallpaper and the shell's overlays (frames_compose.cpp), the present with
// its skip count and swap flag, the draw environment that presents, the frame
// of a suspended game (frames.cpp), and the wallpaper's three frames after a
// reset (wallpaper.cpp). They define the shell's names (shell/platform/draw/
// draw.h and env.h): psx_frame_compose, psx_frame_present, psx_frame_finish,
// psx_wait_frame, wallpaper_frame_draw, psx_draw_env_put, psx_screen_layout,
// psx_screen_quad. The frame state (swap flag, skip count, wallpaper counter,
// overlay suppression, the last draw buffer) is the shell's layer record,
// which the shell's setters write.
#pragma once
#include <cstdint>

#include "shell/platform/draw/env.h"

namespace mira2 {

// Columns and rows of the emulated picture that are not shown.
struct ScreenMargins {
    int32_t left, top, right, bottom;
};
// Left 30, right 133 (0 in display mode 1), top and bottom 0.
ScreenMargins screen_margins(int32_t display_mode);

// The layout rectangle of a width x height picture under a display mode and
// screen size (what psx_screen_layout stores for the current settings).
PsxLayoutRect screen_layout_for(int32_t display_mode, int32_t screen_size, int32_t width, int32_t height);

// Bit of player 1's newly-pressed key word that switches the display (and
// redraws the wallpaper).
constexpr int32_t kDisplaySwitchBit = 1 << 15;

// Frames the wallpaper is drawn into after each reset of its counter.
constexpr int32_t kWallpaperFrames = 3;

}  // namespace mira2
