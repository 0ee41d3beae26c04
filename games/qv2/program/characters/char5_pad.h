// Character 5's human-player module of the first edition: its data and the
// work it keeps in the fighter's `char_work`.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"
#include "games/qv2/program/characters/pad_inputs.h"

namespace qv2 {

struct Char5Data {
    uint8_t hold_times[4];         // by charge_level
    uint8_t release_windows[32];
    uint8_t kick_timeouts[3];      // light, medium, heavy kick
    uint8_t rapid_thresholds[3];   // by strength
    uint32_t random_special_bits;  // set: the random special is the rapid kick
};
extern const Char5Data kChar5;

#pragma pack(push, 1)
struct Char5Charge {
    uint8_t state;  // 0 to 4
    uint8_t timer;
    uint8_t window;
    uint8_t post_up;  // frames since the up press, 0 on its frame
};
struct Char5Reach {
    uint8_t active, length, phase0, phase1, step;
};
struct Char5Work {
    uint8_t initialised;
    uint8_t window;  // button window: specials need it nonzero
    Char5Charge charge;
    PressCounter kicks[3];
    uint16_t new_buttons;
    Char5Reach reach;
    uint8_t hitstop_remainder;
    uint8_t rapid_strength;
    uint8_t refresh;
    uint8_t special_phase;  // 0 the charge special, 1 the rapid kick
    uint8_t special_strength;
    uint8_t move_start;
    uint8_t air_throw;  // the throw under way was caught in the air
    // The charge special's spin (the engine's spinning kick's fields).
    uint8_t spin_strength;
    uint16_t spin_period;  // 8.8 frames a spin frame
    uint16_t spin_period_max;
    uint16_t spin_period_step;
    uint8_t spin_frame_timer;
    uint8_t spin_frame;  // 0 to 7
    int16_t spin_hold;   // frames left at full speed
};
#pragma pack(pop)
static_assert(sizeof(Char5Work) <= sizeof(galvo::FighterRound::char_work));

Char5Work& char5_work(galvo::FighterRecord& f);

void hum5_charge_special(uint8_t strength);
void hum5_random_special();

}  // namespace qv2
