// Display: the frame buffer shown, the vertical-blank wait and the hold mode
// that keeps video memory across a program start.
#pragma once
#include <cstdint>

namespace console::display {

constexpr int kFormat5650 = 0, kFormat5551 = 1, kFormat4444 = 2, kFormat8888 = 3;
constexpr int kSetNextFrame = 1, kSetImmediate = 0;

int SetFrameBuf(const void* address, int line_width, int pixel_format, int sync);
int WaitVblankStart();
int WaitVblankStartCB();
int SetHoldMode(int on);
int IsForeground();
// Vertical blanks since the run began.
uint32_t GetVcount();

// What the display shows now (for screenshots and tests).
struct Shown {
    uint32_t address;
    int line_width;
    int pixel_format;
};
Shown shown();
bool hold_mode();

}  // namespace console::display
