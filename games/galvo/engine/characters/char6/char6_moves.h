// The move bodies of character 6 that both modules run, with what differs
// between them (the ends, the directions of the throws and the slam, the
// command throw's take-off and landing frames) chosen by the fighter's
// control.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/char6/char6.h"

namespace galvo {

constexpr uint8_t kChar6CommandThrowSet = 38, kChar6VictorySet = 39, kChar6EndingSet = 40;
constexpr uint8_t kChar6LongSpinVariant = 8, kChar6ShortSpinVariant = 9;

// The throw and hold bodies of the normal attacks by `attack_kind`,
// `attack_button` and `attack_variant`: true when the variant is one (it
// ran), false for a plain attack.
bool char6_throw_body(FighterRecord& f);
// The same bodies for a module that keeps its own work: standing or
// `crouching` by the caller, the jumping slam's held frame in
// `slam_frozen`, and the holds only with `holds` (they keep their state in
// this character's work area).
bool char6_grab_body(FighterRecord& f, bool crouching, uint8_t& slam_frozen, bool holds);

// A hold of `kind` set up: the variant of its animation and the kind.
void char6_hold_choose(FighterRecord& f, uint8_t variant, int16_t kind);

// The spin's trail object every 28 frames.
void char6_spin_trail(FighterRecord& f);

// The command throw from its step 1 (step 0 is each module's).
// The command throw's numbers: the leap's rise (8.8) and gravity, the
// throw's power, the bounce off the thrown fighter (backward, up, gravity).
// GALVO's are `kChar6CommandThrow`; another edition passes its own.
struct Char6CommandThrowNumbers {
    int16_t rise_vy, rise_ay;
    uint8_t power;
    int16_t bounce_vx, bounce_vy, bounce_ay;
};
inline constexpr Char6CommandThrowNumbers kChar6CommandThrow = {1792, 40, 7, 768, 2048, 96};
void char6_command_throw_body(FighterRecord& f, const Char6CommandThrowNumbers& n = kChar6CommandThrow);
// The computer's command throw: at step 0 the grab by box 11 (none ends the
// move), then the body with `n`.
void char6_cpu_command_throw(FighterRecord& f, const Char6CommandThrowNumbers& n = kChar6CommandThrow);

// The command throw's start from the pad: toward smaller x unless right
// is held.
void char6_command_throw_start(FighterRecord& f, uint8_t strength);

}  // namespace galvo
