// The routines of other parts that the world frame, the stage events, the
// ambient soldiers, the bunker and the shared script calls call, gathered in
// one table that every caller reaches through world_outside().
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/frame_chain.h"

namespace mira2 {

struct WorldOutside {
    void (*map_a_stream)();
    void (*map_b_stream)();
    PhaseRoutine (*players_phase)();  // the phase after world_frame_begin
    SpawnRoutine soldier_enter[3];    // the ambient streams' soldier types A, B, C
    void (*bullet_fire)(int direction, int range, GameObject& shooter);
    uint8_t (*block_at)(const GameObject& o, uint8_t& out);
    EventRoutine stage_end;           // the event whose 0 ends the walk
    int (*pause_open)();              // non-zero while a pause menu is open
};

// The game's: the streaming, player_input_step, soldier_enter_a to _c,
// enemy_bullet_fire, map_block_at, opening_finale and the shell's pause menu.
extern const WorldOutside world_outside_game;

// The table the world calls through: the game's.
const WorldOutside& world_outside();

}  // namespace mira2
