// The module's state as the program loads it, for the tests that run the
// module's start or its passes in a console run of their own.
#pragma once
#include <cstring>

#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/program/stage/spawner.h"

namespace vantrel_test {

// The module's state that its start and its first game read before they
// write it, as the program loads it: a run of the module starts as a new
// process would, whatever an earlier run of this process left. (The random
// pool and the frame counter that stirs it, the title's animation turn, the
// game's players, lives and stage, the stage end and the map streamer's place,
// the enemies, squadrons and formations, the ship's steering and the stage's
// pacing; the card record and the tables are laid out by the start itself.)
// A game left "in progress" would let the frame task pause a pass whose
// attract never ran; a stage end left begun would be seen in a new game's
// first frames, before the ship's task clears it.
inline void module_as_loaded() {
    using namespace vantrel;
    std::memset(random_pool, 0, sizeof random_pool);
    frame_counter = 0;
    elapsed_frames = 0;
    title_animation_count = 0;
    stage_counter = 0;
    game_level = 0;
    players_in_game = 0;
    current_player = 1;
    player_flags = player2_flags = 0;
    lives = 0;
    stage_index = start_stage = 0;
    stage_end_flags = 0;
    end_state = 0;
    retreat = 0;
    approach_delay = 0;
    scroll_section = row_in_section = 0;
    section_flags = 0;
    stream_flags = 0;
    enemy_tables_clear();
    builders_clear();
    formation_counters_clear();
    current_row = 0;
    large_fire_interval = 32;
    giant_fire_interval = 64;
    for (PlayerShot& s : player_shots) s = PlayerShot{};
    mix_byte = 0;
    player_input = 0;
    move_flags = 0;
    bank = 40;
    player_dying = 0;
    script_speed = 0;
    fire_held = 0;
    fire_repeat = 0;
    live_main_shots = 0;
    rejoin_target_y = 0;
    squadron_param = 0;
    request_write = request_count = 0;
    spawn_countdown = spawn_interval = 0;
    wave_pause = 0;
    wave_pause_count = wave_pause_length = 0;
    group_gone = 0;
    squadron_counter_pos = 0;
    std::memset(squadron_counters, 0, sizeof squadron_counters);
    menu_reset_request = 0;
    shell_reset_request = 0;
    status_request = -1;
}

}  // namespace vantrel_test
