// The move bodies of character 7 that both modules run, with what differs
// between them (the ends of the moves, the dive's landing byte, the
// teleport's offsets) chosen by the fighter's control.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/char7/char7.h"

namespace galvo {

constexpr uint8_t kChar7ProjectileSet = 38, kChar7VictorySet = 39, kChar7HoldSet = 40, kChar7TeleportSet = 42;
constexpr uint8_t kChar7DiveVariant = 6;
// The second byte of the hold's struggle set-up (its base is 12); another
// edition passes its own.
constexpr uint8_t kChar7StruggleKind = 7;

// The variant of a standing (kind 0) or crouching (kind 1) attack: 2 x
// strength plus 1 when far for punches and crouching kicks; standing kicks
// 4 x strength plus 2 when far, plus `direction`.
uint8_t char7_attack_variant(const FighterRecord& f, uint8_t direction);

// The dive from the jump (pad-driven or computer), by the attack button and
// facing: action 5, kind 2.
void char7_dive_start(FighterRecord& f);

// The attack bodies by `attack_kind` (0 standing, 1 crouching and the
// slide, 2 the dive, 3 the hold with `struggle_kind` and the throw).
void char7_attack_body(FighterRecord& f, uint8_t struggle_kind = kChar7StruggleKind);

// The specials by `special_kind`: the projectiles of type 1 and 2, the
// teleport.
void char7_special_body(FighterRecord& f);

}  // namespace galvo
