// The six-byte charge tracker of characters 8 and 11: a direction held for
// a charge time, let go, the release direction within a drawn window, then
// a button of a group within an allowance that drops with time (heavy up
// to eight frames after the release direction, medium ten, light twelve).
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

#pragma pack(push, 1)
struct ChargeTracker {
    int8_t track_stage;      // 0 start, 1 charging, 2 charged, 3 waiting for the release, 4 for the button
    int8_t charge;           // frames of holding still needed
    int8_t window;           // frames left to reach the release direction
    int8_t button_timer;     // frames left in the current part of the button window
    int8_t allowance;        // 3, 2 or 1: the strongest strength still taken, plus one
    int8_t button_strength;  // the strength of the last button found
};
#pragma pack(pop)
static_assert(sizeof(ChargeTracker) == 6);

// What one charge command is.
struct ChargeTrackRule {
    uint16_t held;             // bit held for the charge
    bool held_relative;        // the held bit is read in pad_rel (else in buttons)
    int8_t charge_frames;
    uint16_t release;          // release direction bits
    bool release_alone;        // pad_rel AND 0xf000 exactly `release` (else any of its bits in buttons)
    uint16_t buttons;          // 0x94 punches or 0x68 kicks
    const int8_t* windows;     // 32 windows, one drawn by random_byte AND 31
    bool reach_tick;           // a frame the release is reached without a button ticks at once
    bool released_later;       // after that frame, a released button counts as a press too
};

// What the tracker asks of its character when a button within the
// allowance is found: true when the special started.
using ChargeFire = bool (*)(FighterRecord& f, int8_t strength);

// One frame of tracker `t`.
void charge_track(FighterRecord& f, ChargeTracker& t, const ChargeTrackRule& rule, ChargeFire fire);

}  // namespace galvo
