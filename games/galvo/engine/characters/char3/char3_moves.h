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

// The standing throws A (`b` false) and B in a form: the raw pad bit that
// turns a pad-driven thrower to facing 0 at the start of each (else 1), and
// the frames throw B waits after its last frame before its end (0 none).
// The bodies above take right for A and left for B, and no wait.
struct Char3ThrowForm {
    uint16_t face_away[2];
    uint8_t slam_wait;
};
void char3_throw_body(FighterRecord& f, bool b, const Char3ThrowForm& form);

// The victory (both modules) in a form: whether the ending act needs the
// computer's character 8 as the opponent (else the run's last match won is
// enough), and whether the pose plays each frame's event code as its sound
// (else sound 38 on every frame with one).
struct Char3VictoryForm {
    bool ending_needs_eight;
    bool frame_sounds;
};
void char3_victory_with(const Char3VictoryForm& form);

}  // namespace galvo
