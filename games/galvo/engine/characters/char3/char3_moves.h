// What both of character 3's modules run: the special starts and bodies,
// the normal attacks' choice and bodies (the computer's differences by the
// fighter's control), the air throws' test.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/char3/char3.h"

namespace galvo {

FighterRecord& char3_fighter();

// The pad-driven start of a special (recognisers and the buffered start):
// kind 0 the projectile, 1 the leaping attack, of `strength`.
void char3_special_start(FighterRecord& f, uint8_t kind, uint8_t strength);

// The special bodies: the projectile throw and the leaping attack, of
// `strength`; the computer's projectile looks for its release from its
// second frame on. Both end at the stand end by control.
void char3_projectile_body(FighterRecord& f, uint8_t strength);
void char3_leap_body(FighterRecord& f, uint8_t strength);

// A standing or crouching attack's variant and swing strength (-1 none)
// for `strength` and `attack_button`, a direction held (the computer: its
// throw request): the throws A and B when `throw_try` lets them, the hop
// kick, the heavy kick with a direction.
struct Char3Choice {
    uint8_t variant;
    int8_t swing;
};
Char3Choice char3_stand_choice(FighterRecord& f, bool direction);
Char3Choice char3_crouch_choice(const FighterRecord& f);
// The jumping attack's variant and swing (light, medium, heavy; diagonal
// when `vx` is nonzero).
Char3Choice char3_jump_choice(const FighterRecord& f);
// The air throw test's height: at least 48 above the ground line falling,
// 32 rising.
bool char3_air_throw_height(const FighterRecord& f);

// The normal attack bodies (action 5) by attack kind, button and variant.
void char3_attack_body(FighterRecord& f);

}  // namespace galvo
