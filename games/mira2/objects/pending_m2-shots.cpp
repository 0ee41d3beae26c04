#include "games/mira2/objects/pending_m2-shots.h"

namespace mira2 {

ChainStep world_frame_begin() { return {player_input_step}; }
ChainStep player_input_step() { return {nullptr}; }
ChainStep stage_clear() { return {nullptr}; }
void players_display() {}
void ambient_spawn_update() {}
void player_aim_turn(PlayerState&) {}
int item_pickup(int, GameObject&, PlayerState&) { return 0; }

uint8_t bullet_limit_a_base = 0, bullet_limit_b_base = 0, enemy_limit_base = 0;
int8_t contact_bonus = 0;
uint8_t missile_count = 0;

}  // namespace mira2
