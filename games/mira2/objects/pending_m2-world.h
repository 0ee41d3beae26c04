// Stand-ins for routines of the other groups' parts that the world frame,
// the stage events, the bunker and the shared script calls call, until their
// own definitions take their place (same names and signatures).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/world/phase.h"

namespace mira2 {

// The planes' streaming: nothing yet.
void map_a_stream();
void map_b_stream();
// The players' first phase: none yet (the chain ends).
PhaseRoutine player_input_step();
// The foot soldiers' spawn routines: nothing placed yet.
void soldier_enter_a(const uint8_t* record);
void soldier_enter_b(const uint8_t* record);
void soldier_enter_c(const uint8_t* record);
// The turret bullet: only the shooter's fired byte (84) for now.
void enemy_bullet_fire(int direction, int range, GameObject& shooter);
// The map test at the object's probe point: open ground (0, out 0) for now.
uint8_t map_block_at(const GameObject& o, uint8_t& out);
// The opening's last event (the title logo): 0, the end of the opening's walk.
int opening_finale(const uint8_t* record);

}  // namespace mira2
