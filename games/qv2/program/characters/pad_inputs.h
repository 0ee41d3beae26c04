// The input pieces the first edition's human-player modules share: the
// press counters of one button each (a count and a timeout), and the
// hold-release-forward charge of the punch characters.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace qv2 {

// The engine's game byte that picks a charge hold time (0 to 3); a value
// past 3 is taken as 3.
extern int8_t charge_level;
uint8_t charge_hold_time(const uint8_t (&by_level)[4]);

#pragma pack(push, 1)
struct PressCounter {
    uint8_t count;
    uint8_t timer;
};
#pragma pack(pop)

// One frame of a counter: a new press adds one and sets the timeout again;
// otherwise the timer counts down and at its end the count starts over.
void press_counter_step(PressCounter& c, bool pressed, uint8_t timeout);

// The charge of characters 1 and 2 on the facing-relative stick word: hold
// away (0x2000) for the hold time, let go, then push toward (0x8000) inside
// a release window; the charge counter then gives the strengths it allows
// (3 at first, one less every 4 frames). The let-go's frame draws the
// release window (random_byte AND 31); no other frame draws.
#pragma pack(push, 1)
struct StickCharge {
    uint8_t state;    // 0 to 3
    uint8_t timer;
    uint8_t counter;  // 0 none; the charge special of strength s needs s + 1
};
#pragma pack(pop)

void stick_charge_step(StickCharge& c, uint16_t stick, const uint8_t (&hold_times)[4],
                       const uint8_t (&release_windows)[32]);

// At the end of a move of the current fighter: a throw it still holds lets
// the opponent go (no throw body of the first edition's finishes it), so
// that no fighter stays held.
void held_throw_end();

// A hold of the human-player modules: the struggle set-up (the opponent's
// escape base, the holder's base and kind) and the drain on every frame
// with an event code (code, spark, distance ahead, height, sound).
struct HoldNumbers {
    int32_t escape_base, base;
    uint8_t kind;
    uint8_t drain_code, drain_spark;
    int32_t drain_ahead, drain_height, drain_sound;
    bool drain_ends = true;  // a drain that lands ends the hold
    bool spark = false;      // a hit spark (effect type 35) with every drain
    // A second place of the drain on the frames of this attribute byte (0 none).
    uint8_t alt_attr = 0;
    int32_t alt_ahead = 0, alt_height = 0;
};
void hold_start(const HoldNumbers& n);
// One frame of the hold with `left` frames left: the frames left after it,
// or -1 once it ended (its time ran out, the opponent escaped and was let
// go, or a drain landed where drains end it).
int hold_frame(galvo::FighterRecord& f, int left, const HoldNumbers& n);

// The button index (0 to 5) of the first set bit of the engine's button
// order 0x80, 0x10, 0x04, 0x40, 0x20, 0x08; -1 when none is set.
int button_index(uint16_t buttons);
// Strength (0 to 2) of the first punch set among 0x80, 0x10, 0x04; -1 none.
int punch_strength(uint16_t buttons);

}  // namespace qv2
