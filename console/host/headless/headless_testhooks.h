// Test hooks of the headless back end: the pad changed at chosen vertical
// blanks, and the frame shown at a chosen vertical blank kept for the test.
//
// Pad changes join the run's pad script (RunConfig::pad_script) in one
// timeline: a change takes effect at a vertical blank (counted from the start
// of the run, as GetVcount counts; 0 = from the start) and stays until another
// change; `kNow` stands for the current count. Changes for the same blank
// apply in the order they were made, the script's first. Everything is reset
// at the start of a run, when the script is loaded.
#pragma once
#include <cstdint>
#include <string>

#include "console/host/headless/screenshot.h"

namespace console::test {

constexpr uint32_t kNow = 0xFFFFFFFFu;

// Buttons go down from that blank on, until released.
void pad_hold(uint32_t buttons, uint32_t vblank = kNow);
// Buttons go up at that blank.
void pad_release(uint32_t buttons, uint32_t vblank = kNow);
// Buttons down at that blank and up `frames` blanks later.
void pad_press(uint32_t buttons, uint32_t vblank = kNow, uint32_t frames = 1);
// The stick moves to (x, y) at that blank; 128, 128 is centred.
void pad_stick(uint8_t x, uint8_t y, uint32_t vblank = kNow);
// Every button up and the stick centred at that blank.
void pad_release_all(uint32_t vblank = kNow);
// Adds a script's changes, its frames counted from `vblank` on; false with a
// message for a script that is not well formed (nothing is added then).
bool pad_play_script(const std::string& text, std::string* error, uint32_t vblank = 0);

// Keeps a copy of the frame shown at vertical blank n (counted from the start
// of the run); read it back with shown_at.
void capture_at_vblank(uint32_t vblank);
// The captured frame, or an empty picture when vblank n was not captured.
Rgba shown_at(uint32_t vblank);

}  // namespace console::test
