// The small fighter operations that the character routines and the common
// states share: landing, walking, sliding to a stop, keeping inside the screen,
// facing-relative pads, the attack button, the gate before a special move,
// facing each other, the round activation and the end of a move. All work on
// the hot state's current fighter and, through `opponent`, on the other one.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

constexpr int32_t kGroundLine = 40;     // the pixel height of the ground
constexpr int32_t kScreenWidth = 384;   // the fight's screen, in pixels
constexpr int16_t kBodyHeight = 53;

// The six attack buttons in scan order: three punches, then three kicks.
constexpr uint16_t kAttackButtons[6] = {0x80, 0x10, 0x04, 0x40, 0x20, 0x08};

// Body half widths by character: rules edition 0, then the other editions.
extern const int16_t kBodyHalfWidth[2][kCharacters];

int32_t player_land_check();   // 1 landed (or landing held), 0 in the air
void player_walk_move();
int32_t player_slide_decel();  // 1 while still moving
void player_edge_clamp();
uint16_t pad_mirror(uint16_t pad);
void players_pad_relative();
int32_t player_attack_button();  // 1 when an attack button was newly pressed
int32_t player_special_gate();   // 1 refused, 0 the special may start now
void players_update_facing();
EffectObject* player_activate();
void player_end_by_frame();

}  // namespace galvo
