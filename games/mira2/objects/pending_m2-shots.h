// Stand-ins for what the shots, the object pass, the hit tests and the mega
// crash call of the parts that other groups write: the frame chain's other
// phases, the players' aim step and display step, the map probe, the item
// pick-up, the ambient soldiers and the difficulty's bases and bonus.
#pragma once
#include <cstdint>

#include "games/mira2/framework/player_state.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// A phase of the frame chain gives the next phase; a null routine ends the
// chain.
struct ChainStep;
using ChainRoutine = ChainStep (*)();
struct ChainStep {
    ChainRoutine next;
};

ChainStep world_frame_begin();   // the world frame's first phase
ChainStep player_input_step();   // the players' input step
ChainStep stage_clear();         // the stage flow's end of a stage
void players_display();          // the players' per-frame display step
void ambient_spawn_update();     // the ambient soldier generator
void player_aim_turn(PlayerState& player);  // the aim's turn toward the direction
// Player n (1-3) touching an item or special contact: non-zero when taken.
int item_pickup(int n, GameObject& o, PlayerState& player);

// The stage's bases of the live-count limits and the contact bonus, which
// the difficulty sets.
extern uint8_t bullet_limit_a_base, bullet_limit_b_base, enemy_limit_base;
extern int8_t contact_bonus;
// The homing missiles alive (the tanks' missiles).
extern uint8_t missile_count;

}  // namespace mira2
