/*
 * Steps the game's objects for one frame in two ways. In play, object_pass is a link of the frame
 * chain: it steps both object runs, turns the draw lists into the sprite list and names the
 * routine to go on with. In cut scenes, object_task loops by itself and also steps the players and
 * their shots. Both work on game_state.objects and sort the draw lists before the sprite list is
 * built from them.
 */
#include "games/mira2/objects/pass/object_pass.h"

#include <algorithm>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/draw_lists/draw_lists.h"
#include "games/mira2/objects/draw_lists/sprite_list.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/objects/events/ambient.h"
#include "games/mira2/objects/tanks/missile_count.h"
#include "games/mira2/objects/players/players.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/objects/shots/shot_engine.h"

namespace mira2 {

namespace {

// What each limit adds to its base for one, two and three players.
constexpr uint8_t kBulletAExtra[3] = {0, 3, 5};
constexpr uint8_t kBulletBExtra[3] = {0, 3, 4};
constexpr uint8_t kEnemyExtra[3] = {0, 1, 2};

// Counts the passes in a row with board_touch set. It is cleared before the pools run, so a touch
// raised during them counts in the next pass.
void board_counters_step() {
    for (PlayerState& p : game_state.players) p.board_count = p.board_touch ? p.board_count + 1 : 0;
    for (PlayerState& p : game_state.players) p.board_touch = 0;
}

}  // namespace

void live_limits_update() {
    // A count outside 1-3 (none in the game) takes the one-player entry.
    // A players_in_game outside 1-3 takes the nearest entry of the limits.
    const int i = std::clamp<int>(game_state.flow.players_in_game, 1, 3) - 1;
    ObjectArea& a = game_state.objects;
    a.bullet_limit_a = static_cast<uint8_t>(game_state.player_words.class_a_base + kBulletAExtra[i]);
    a.bullet_limit_b = static_cast<uint8_t>(game_state.player_words.class_b_base + kBulletBExtra[i]);
    a.enemy_limit = static_cast<uint8_t>(game_state.player_words.enemy_base + kEnemyExtra[i]);
}

ChainStep object_pass() {
    ambient_spawn_update();
    board_counters_step();
    ObjectArea& a = game_state.objects;
    // A 0 skips everything below, the frame wait included.
    if (obj_run_slots(a.pool_a, kPoolASlots, true) == 0) return {stage_clear};
    if (obj_run_slots(a.pool_b_run, kPoolBRunSlots, true) == 0) return {stage_clear};
    draw_lists_sort();
    sprite_list_build();
    palette_cycle_stage();
    live_limits_update();
    // The wait is skipped only if wait_flag is 0 here and the counter is no multiple of 16; the
    // flag is then set again, so a skip holds for one pass.
    if ((game_state.frame_counter & 15) == 0) game_state.wait_flag = kGameTrue;
    if (game_state.wait_flag != 0) wait_frame();
    game_state.wait_flag = kGameTrue;
    return {world_frame_begin};
}

void object_task_frame() {
    ObjectArea& a = game_state.objects;
    a.draw_cost = 0;
    draw_lists_reset();
    // A null next ends the chain.
    for (ChainRoutine r = player_input_step; r;) r = r().next;
    shot_run_all();
    // The result is dropped here, so a 0 does not cut the frame short as it does in object_pass.
    obj_run_slots(a.pool_a, kPoolASlots, false);
    obj_run_slots(a.pool_b_run, kPoolBRunSlots, false);
    draw_lists_sort();
    players_display();
    sprite_list_build();
    wait_frame();
}

void object_task() {
    for (;;) object_task_frame();
}

}  // namespace mira2
