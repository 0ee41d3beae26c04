// The opening demo before the first game: three short scenes built from the
// object lists of scenes 20-22, scripted by the fade task in slot 6, with
// three zooming text screens in mode 7 between them, its sound commands, and
// a last scene whose walker (type 180) signals the end ($1EC7). It plays
// once a module run; every wait ends it on START (pad 1's new press in
// $02BC) or a press of the raw pad's bits 5 or 7: the screen is blanked, the
// other system tasks ended, and the sequence returns.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kDemoPlayed = 0x02B2, kDemoTextIndex = 0x005D, kDemoWaitLeft = 0x0059;
constexpr uint32_t kDemoWalkerSignal = 0x1EC7;
constexpr int kZoomSteps = 96;
// The zoom's start value and step by text index / 2.
constexpr uint16_t kZoomStart[3] = {0x400, 0x200, 0x100};
constexpr uint16_t kZoomStep[3] = {5, 2, 2};

void xr_demo_sequence();
// A = frames: 1 (after the blank) when START or a raw-pad abort bit is seen
// before a frame, else 0 once the frames have passed.
int xr_demo_wait();
int xr_demo_wait_far();
void xr_demo_screen_setup();
void xr_demo_text_screen();  // A = text index
void xr_demo_zoom_text();    // A = text index

// The port layer's zoom flag: 0 while the demo's zoom runs, 1 after it.
extern uint32_t port_zoom_flag;
// Set once the opening demo has played in this module run (the new game's
// clear of the per-game cells takes $02B2 with it).
extern uint8_t opening_demo_played;

}  // namespace morevant
