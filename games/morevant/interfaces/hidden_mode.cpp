/*
 * Recognises an eight-press button sequence and moves a selector around eight places. Both
 * functions share hidden_mode: the check sets its flag when the sequence completes, and the step
 * overwrites that flag with cheat 5's state before moving.
 */
#include "games/morevant/interfaces/hidden_mode.h"

#include "shell/graphics/sound/menu_se.h"
#include "shell/save/system_data.h"

namespace morevant {
namespace {

constexpr int32_t kSelectorSound = 95;
constexpr int kPlaces = 8;
constexpr int kCheatHidden = 5;

}  // namespace

const uint16_t kHiddenSequence[kHiddenSequenceLength] = {0x1000, 0x1000, 0x4000, 0x4000,
                                                         0x8000, 0x2000, 0x8000, 0x2000};
HiddenMode hidden_mode = {};
uint8_t hidden_selector_mode = 0;

void hidden_mode_check(uint16_t held) {
    HiddenMode& h = hidden_mode;
    const uint16_t pressed = static_cast<uint16_t>(held & ~h.previous);
    h.previous = held;
    if (h.flag != 0) return;
    if (pressed != 0) {
        if (pressed == kHiddenSequence[h.position]) {
            ++h.position;
            h.frames = 0;
            if (h.position == kHiddenSequenceLength) {
                h.flag = 1;
                h.position = 0;
            }
            return;
        }
        // A wrong press restarts the sequence without being tried as its first press, and still
        // counts towards the pause.
        h.position = 0;
    }
    if (++h.frames >= kHiddenPauseFrames) {
        h.position = 0;
        h.frames = 0;
    }
}

void hidden_mode_step(int32_t direction) {
    HiddenMode& h = hidden_mode;
    h.flag = static_cast<uint8_t>(cheat_is_on(kCheatHidden));
    if (h.flag == 0) return;
    menu_se_play(kSelectorSound);
    const int32_t place = h.selector / 2;
    // Adding 7 or 9 modulo 8 steps back or forward with wrap: 0 goes back to 7, 7 forward to 0.
    const int32_t next = direction <= 0 ? (place + 7) % kPlaces : (place + 9) % kPlaces;
    h.selector = next * 2 + (hidden_selector_mode == 1 && next != 7 ? 1 : 0);
}

}  // namespace morevant
