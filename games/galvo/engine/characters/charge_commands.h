// The charge and rapid-press commands that characters 1 and 2 (and 3, its
// charges) read from the pad: a direction held long enough, released, the
// opposite direction within a drawn window and a button within a deadline
// by strength; and one button pressed quickly several times.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

constexpr uint16_t kPunchButtons = 0x94, kKickButtons = 0x68;

// The strength of button bits: 0 for the light button, else 1 for the
// medium one, else 2 (punches 0x80, 0x10, 0x04; kicks 0x40, 0x20, 0x08).
uint8_t button_strength(uint16_t bits, bool kick);

// A charge recogniser's fields, in the character's work area.
struct ChargeFields {
    uint8_t& step;         // 0 to 4
    int8_t& charge;        // frames of the held direction still needed
    int8_t& window;        // frames left for the release direction
    int8_t& button_timer;  // frames until the allowance drops
    int16_t allow;         // read from and written back to the work area
};

constexpr int16_t kChargeFrames = 60;

// What a character's charge command is.
struct ChargeRule {
    uint16_t held;           // pad_rel bit held for the charge
    uint16_t release;        // pad_rel bits of the release direction
    bool release_alone;      // the release direction is pad_rel AND 0xf000 exactly (else any of its bits)
    uint16_t buttons;        // kPunchButtons or kKickButtons
    const int8_t* windows;   // 32 windows, one drawn by random_byte AND 31
    int16_t allow_start;     // allowance at the release direction
    int16_t allow_step;      // drop each time the button timer runs out; strength s needs step x (s + 1)
    int16_t charge_frames = kChargeFrames;  // frames the direction is held
};

// One frame of a charge recogniser. `complete` is called with the strength
// of a button that completes the command within its allowance and answers
// whether the move started; `strength_seen` gets every completing button's
// strength. Returns true when the move started.
constexpr int8_t kChargeButtonTimer = 8;
bool charge_step(FighterRecord& f, const ChargeRule& rule, ChargeFields& w, uint8_t& strength_seen,
                 bool (*complete)(FighterRecord& f, uint8_t strength));

// The rapid-press counter: per punch button (light, medium, heavy) the
// frames left for its next press and its presses so far.
struct RapidFields {
    uint16_t new_bits;  // pad_rel bits newly set this frame (written back by the caller)
    uint8_t& step;       // 0 start, 1 counting
    int8_t (&press)[3][2];
};
// One frame of the counter: the strength of the first punch newly pressed
// whose quick presses, this one counted, reach `presses`, or -1.
int rapid_presses_step(FighterRecord& f, RapidFields& w, int presses);

// The newly pressed punch of `new_bits` (light, else medium, else heavy), -1 none.
int rapid_new_punch(uint16_t new_bits);

}  // namespace galvo
