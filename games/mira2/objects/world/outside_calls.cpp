#include "games/mira2/objects/world/outside_calls.h"

#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/opening/opening.h"
#include "games/mira2/objects/players/players.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/streaming/plane_streaming.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"

namespace mira2 {

namespace {

// The shell's pause menu stands for the framework's pause: its scenes run
// whole frames of their own inside the frame routine, so the game's code
// normally finds it closed.
int shell_pause_open() { return scene_is_open(kScenePause) != 0; }

}  // namespace

const WorldOutside world_outside_game = {
    map_a_stream, map_b_stream, player_input_step, {soldier_enter_a, soldier_enter_b, soldier_enter_c},
    enemy_bullet_fire, map_block_at<GameObject>, opening_finale, shell_pause_open,
};

const WorldOutside& world_outside() { return world_outside_game; }

}  // namespace mira2
