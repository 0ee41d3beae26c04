// The framed boxes the game draws into its text layer: the stage banner shown
// for 200 frames when a stage starts (list-D type 0), the message window that
// opens row by row from its middle, runs its message and closes (list-D type
// 36), and the stage title window the framework shows between stages. The
// box writers take A4 = a descriptor whose first two bytes are the column and
// the row of the top-left cell (cell = map + column x 128 + row x 4).
#pragma once
#include <cstdint>

namespace tallowmere {

namespace message_window {
constexpr uint32_t number = 54;      // byte: the message 0-6
constexpr uint32_t wait = 96;        // word: frames to the next step
constexpr uint32_t width = 98;       // byte
constexpr uint32_t height = 99;      // byte: the height, then the closing steps left
constexpr uint32_t opened = 100;     // byte: inner rows opened
constexpr uint32_t top_cell = 104;   // long: the top row's first cell while closing
constexpr uint32_t bottom_cell = 108;  // long
constexpr uint32_t requester = 112;  // long: the object that asked for messages 4 and 6
constexpr uint16_t kHoldFrames = 90;
}  // namespace message_window

namespace banner {
constexpr uint32_t left = 32;  // word: frames left to show
constexpr uint16_t kShowFrames = 200;
}  // namespace banner

constexpr uint16_t kWindowAttribute = 6;
constexpr uint16_t kBlankCell = 0xC020;

void stage_banner_update();    // list-D type 0
void message_window_update();  // list-D type 36

// A0 = any object (+34 = the width), A4 = a banner box descriptor (column,
// row, attribute word, width word): four rows of the banner's tiles.
void stage_banner_box_draw();
// The stage's title window and its title text (stage byte A5+0x8F31).
void title_window_show();
// A4 = column, row, width, height: the whole frame at once.
void window_draw();
// A0 = the window, A4 = its opening descriptor: the frame with +100 inner
// rows, its top row +100 / 2 rows above the descriptor's.
void window_open_step();
// A0 = the window, A4 = a closing descriptor (column, top row, bottom row,
// width, steps).
void window_close_setup();
// A0 = the window: its top and bottom rows blanked and drawn one row further in.
void window_close_step();
// A4 = a message text: the message routine that types it (A5+0x210C set at
// its end), in the first or the second text set.
void message_task_start();
void message_task_start_b();

}  // namespace tallowmere
