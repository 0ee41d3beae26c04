// The players' shadows: one object per player (type 690) in a fixed record of
// the work block, not in the pools, initialised whenever the player enters
// play and driven by its scripts alone, whose only call is the step below.
// Like the enemies' shadows it flickers: its scripts show a shadow frame and
// an empty frame by turns.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kShadowType = 690;
constexpr uint8_t kShadowLayer = 5;
constexpr uint8_t kShadowFlags = 0x1e;

// An offset table: eight (x, y) pairs, one per group of four directions.
struct ShadowOffsets {
    int16_t xy[8][2];
};
// The players' table: (-16, 0) for every direction.
extern const ShadowOffsets player_shadow_offsets;

// The shadow scripts (positions in the players' segment).
ScriptPos shadow_hidden_script();
ScriptPos shadow_moving_script();
ScriptPos shadow_standing_script();
ScriptPos shadow_end_script();
// The death-drift script of a direction (direction & 28; only the diagonals
// 4, 12, 20 and 28 drift, the others take the standing script).
ScriptPos shadow_drift_script(uint8_t direction);
const int16_t* shadow_script_words();
uint32_t shadow_script_word_count();

void player_shadow_init_1(PlayerState& player);
void player_shadow_init_2(PlayerState& player);
void player_shadow_init_3(PlayerState& player);
void player_shadow_init(GameObject& shadow, PlayerState& player, ScriptPos moving, ScriptPos standing,
                        const ShadowOffsets& offsets);
// The script call: chooses what the shadow shows next.
void player_shadow_step(GameObject& shadow, ScriptPos pos);

}  // namespace mira2
