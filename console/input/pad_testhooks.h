// Test hooks of the pad. A change takes effect at a vertical blank (counted
// from the start of the run, as GetVcount counts; 0 = from the start) and stays
// until another change; `kNow` stands for the current count. Changes made for
// the same blank apply in the order they were made. Everything is reset at the
// start of a run, when the run's pad script (RunConfig::pad_script) is loaded.
#pragma once
#include <cstdint>
#include <string>

#include "console/input/pad.h"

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

// The sample the pad gives now, and the sampling mode last set.
ctrl::CtrlData pad_sample();
int pad_sampling_mode();

}  // namespace console::test
