// Land mines, still scenery pieces and a blast sprite, placed by the spawn
// list. A mine is not shootable and touches no player until a player walks
// onto it; then it explodes with 200 points of contact damage.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/framework/state/player_state.h"

namespace mira2 {

constexpr int16_t kMineParam[2] = {600, 601};
constexpr int16_t kSceneryPieceParam = 590;
constexpr int16_t kBlastSpriteParam = 625;

extern const ObjectDescriptor mine_kinds[2];
extern const ObjectDescriptor scenery_piece_kinds[3];
extern const ObjectDescriptor blast_sprite_kind;

GameObject* mine_a(const uint8_t* record = nullptr);
GameObject* mine_b(const uint8_t* record = nullptr);
void scenery_1(const uint8_t* record);
void scenery_2(const uint8_t* record);
void scenery_3(const uint8_t* record);
void scenery_init(GameObject& o, const ObjectDescriptor& d);
void blast_sprite_spawn(const uint8_t* record = nullptr);

int mine_run(GameObject& mine);
// The player's box (centred 14 pixels left of its position) comes within
// (dx, dy) of the object's position.
bool player_box_near(int dx, int dy, const GameObject& o, const PlayerState& p);

}  // namespace mira2
