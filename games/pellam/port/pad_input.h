// Pad input: once a frame the two console-style pads become held, newly
// pressed and repeated button sets per player and the arcade machine's input
// bytes that the program reads in its next frame entry. Also where the
// shell's request to end the play reaches the frame loop, and where the port
// presses START for the program when a game is started from the shell.
#pragma once
#include <cstdint>

#include "shell/platform/psx/pad.h"

namespace pellam {

constexpr int kPadButtons = 16;

struct PadState {
    uint16_t held;
    uint16_t pressed;
    uint16_t repeat_a;   // on the press, after delay_a frames, then every period_a
    uint16_t repeat_b;
    int16_t delay_a;     // 16
    int16_t delay_b;     // 16, or 1 while a direction is held
    int16_t count_a[kPadButtons];
    int16_t count_b[kPadButtons];
    int16_t period_a;    // 8
    int16_t period_b;    // 1
};

// Button bits (active high, the console-style pad's layout).
constexpr uint16_t kButtonL2 = 0x0001, kButtonR2 = 0x0002, kButtonL1 = 0x0004, kButtonR1 = 0x0008,
                   kButtonTriangle = 0x0010, kButtonCircle = 0x0020, kButtonCross = 0x0040,
                   kButtonSquare = 0x0080, kButtonSelect = 0x0100, kButtonStart = 0x0800,
                   kButtonUp = 0x1000, kButtonRight = 0x2000, kButtonDown = 0x4000, kButtonLeft = 0x8000;
// A pad buffer the platform layer fills is present with one of these types.
constexpr uint8_t kPadDigital = 0x41, kPadAnalog = 0x73;

extern PadState pads[2];
// The two buffers registered with the platform layer, and their copies.
extern PsxPadBuffer pad_buffers[2];
extern PsxPadBuffer pad_copies[2];
// Player 1's buttons in the low half, player 2's in the high half.
extern uint32_t pads_now;
extern uint32_t pads_before;

void pad_start();
void pad_read();
// The port's start of a one-console game: a fresh attract cycle and START
// pressed for the program's next frame. Returns 0.
int32_t play_session();

}  // namespace pellam
