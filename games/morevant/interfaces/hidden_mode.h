// The title screen's hidden mode: a sequence of eight presses on pad 1 sets
// the hidden-mode flag; the selection screen's step then moves the selector
// over its eight places while the shell's cheat 5 (switch 8) is on.
#pragma once
#include <cstdint>

namespace morevant {

constexpr int kHiddenSequenceLength = 8;
constexpr int kHiddenPauseFrames = 60;
// The sequence, a setting: up, up, down, down, left, right, left, right (pad
// bits of the console's order, bit 12 up, 13 right, 14 down, 15 left).
extern const uint16_t kHiddenSequence[kHiddenSequenceLength];

struct HiddenMode {
    uint8_t flag;
    uint8_t position;   // 0-8
    uint16_t frames;    // since the last correct press
    int32_t selector;   // place x 2, plus 1 for the second form
    uint16_t previous;  // pad 1's buttons at the previous check
};
extern HiddenMode hidden_mode;
// The selector's mode cell, written by the translated program (1: the
// second form of a place).
extern uint8_t hidden_selector_mode;

// Once per frame while the title waits, with pad 1's buttons held now
// (active high).
void hidden_mode_check(uint16_t held);
// Moves the selector back (direction <= 0) or forward, with shell sound 95,
// while cheat 5 is on; otherwise nothing.
void hidden_mode_step(int32_t direction);

}  // namespace morevant
