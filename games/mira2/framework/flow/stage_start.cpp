// A real game from its first stage (game_start) and each stage's set-up with
// its frame chain (stage_start).
#include <cstring>
#include <initializer_list>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/flow/flow_common.h"
#include "games/mira2/framework/flow/flow_tables.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/screens/stage_select.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/stage_clock/stage_clock.h"
#include "games/mira2/objects/entry/entry.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/players/life_bar.h"
#include "games/mira2/objects/streaming/plane_streaming.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/hints/hints.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/objects/opening/fly_in.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/shell/save_block.h"
#include "shell/save/save_content.h"

namespace mira2 {

namespace {

// Prepares a game and each of its stages, and drives the steps that make up play. game_start
// resets the flow, starts the entry tasks, settles the first stage and then calls one step after
// another until a step names no successor. stage_start is the first of these: it builds the stage
// behind a black screen, runs the frame steps itself and returns when the game ends or the stage
// is cleared. After a clear, stage_clear calls stage_start directly for the following stages, so
// the set-up here must not rely on game_start having just run.
constexpr uint16_t kStageGameFlags = 0x12CE;
constexpr int32_t kLastStage = 6;

// The text planes' and the scroll planes' positions and steps.
void plane_positions_clear() {
    DisplayWords& d = game_state.display;
    d.text_x = d.text_y = 0;
    WorldWords& w = game_state.world;
    w.plane_a = {};
    w.plane_b = {};
    w.scroll_vel_x = w.scroll_vel_y = w.bg_vel_x = w.bg_vel_y = 0;
}

// Sets the old position along with the new one, so the first frame sees no scroll movement.
// Positions are 16.16 fixed point: pixel 16 is stored as 1048576.
void plane_start(PlanePosition& plane, PlanePoint at) {
    plane.x = plane.prev_x = at.x * 65536;
    plane.y = plane.prev_y = at.y * 65536;
}

}  // namespace

// Runs as a task and returns only when the game's chain of steps has ended. Everything kept from a
// game before is reset first, and the stage is chosen last.
void game_start() {
    GameFlowWords& f = game_state.flow;
    f.flow_word[0] = f.flow_word[1] = 0;
    game_state.busy_flag = 0;
    for (const int16_t slot : {13, 1, 5, 6, 1, 9}) task_kill(slot);

    game_state.game_flags = kStageGameFlags;
    f.play_state = kPlayRunning;
    f.stage_phase = 128;
    f.players_in_game = 0;
    f.hiscore_changed = 0;
    std::memset(f.game_flags3, 0, sizeof f.game_flags3);
    std::memset(f.continue_state, 0, sizeof f.continue_state);
    f.stage_number = 0;
    stage_counters_clear();
    screens_clear();
    side_mask_off();
    wait_frames_2();
    stage_load(8);
    standard_palettes_load();
    plane_positions_clear();
    f.flow_word[1] = 0;
    object_area_clear();
    if (display_mode() == 1) side_mask_on();
    wait_frame();

    // One credit for each player has to be there before the entry tasks below start.
    for (uint8_t& credits : game_state.player_words.entry_credits) credits = 1;
    task_create(2, player1_entry_task);
    task_create(3, player2_entry_task);
    if (f.two_player_only == 0) task_create(4, player3_entry_task);

    // The flag is up only while this fade runs, and it is taken down again before the screen is
    // cleared.
    f.start_fade = 1;
    f.attract_flag = 0;
    palette_fade_out(1);
    f.start_fade = 0;
    sprite_lists_clear();
    text_planes_clear();
    wait_frame();

    task_create(13, join_prompt_blink_task);

    // Comes after all the resets above, which would otherwise wipe the restored values. A resumed
    // game takes its state from the save block and does not show the stage select.
    if (checkpoint_to_resume() != 0)
        save_content_restore_block();
    else
        f.stage_number = static_cast<uint8_t>(stage_select());

    // Each step returns the next one instead of calling it, so the stack stays level however long
    // the game lasts. An empty step ends the game.
    for (ChainStep routine = {stage_start}; routine.next != nullptr;) routine = routine.next();
}

ChainStep stage_start() {
    GameFlowWords& f = game_state.flow;
    sprite_lists_clear();
    text_play_area_clear();
    line_offsets_all(1);
    scroll_map_a_clear();
    scroll_map_b_clear();

    const int32_t stage = stage_index();
    // A demonstration of the first stage loads data set 0.
    stage_load(f.play_state == kPlayNone && stage == 0 ? 0 : stage + 1);

    game_flags_stage();
    stage_palettes_load();
    // Brightness 0 and black palettes hide the set-up until the fade in.
    game_state.display.brightness = 0;
    game_state.display.tint = 0;
    for (int bank : {1, 2, 3, 0}) {
        palette_changed[bank] = 1;
        palette_black(palette_memory[bank]);
    }

    plane_positions_clear();
    // Between stages the players stay; their shots and every object go.
    shot_records_clear();
    object_pools_clear();
    std::memset(game_state.objects.spawn_table, 0, sizeof game_state.objects.spawn_table);
    std::memset(game_state.display.cycle, 0, sizeof game_state.display.cycle);

    // Both planes begin at the same camera point; this must follow plane_positions_clear, which
    // would set them back to zero.
    plane_start(game_state.world.plane_a, stage_camera_start[stage]);
    plane_start(game_state.world.plane_b, stage_camera_start[stage]);
    f.stage_bytes[0] = 0;
    f.player_stage_limits[0] = stage == 3 ? 48 : 96;
    f.player_stage_limits[1] = 128;

    f.final_cleared = 0;
    f.collisions_off = 0;
    f.chain_stop = 0;
    std::memset(f.stage_bytes, 0, sizeof f.stage_bytes);
    // A stage starts with the scroll free and following the players and the
    // ambient soldiers on; its own events set what it needs from there. (The
    // final carrier's event locks the scroll and drives plane B: the stage
    // played again after its climb would never have scrolled.)
    ev_scroll_unlock_all();
    ev_ambient_on();
    game_state.world.bg_scroll_hold = 0;
    // The counts go to zero together with the pools emptied above; a leftover count would stand
    // for objects that are gone.
    game_state.objects.bullet_count_a = game_state.objects.bullet_count_b = 0;
    game_state.objects.enemy_count = 0;

    // Selects the lists for this stage, so it has to come before either call of spawn_list_scan.
    stage_lists_select(stage);
    f.stage_running = 1;
    wait_frame();

    // Only a real game opens its first stage with the opening run. A demonstration of that stage
    // takes the other branch, like the later stages.
    if (f.play_state != kPlayNone && stage == 0) {
        opening_demo_run();
        sound_request(2);
        // The flag is up for this single scan only, which marks it as the stage's first fill and
        // not a scan made during scrolling.
        game_state.world.first_fill = 1;
        spawn_list_scan();
        game_state.world.first_fill = 0;
    } else {
        if (stage == 4) {
            ev_switch_3_on();
            // Set before planes_select_maps, so the tiled background is already in force when the
            // maps are chosen.
            game_state.world.bg_tiled = kGameTrue;
            game_state.world.bg_block_table = &stage4_bg_blocks;
        }
        planes_select_maps();
        game_state.world.first_fill = 1;
        spawn_list_scan();
        game_state.world.first_fill = 0;
        // Stage index 1 asks for sound 3 and index 5 for 7; the last stage has its own, 15,
        // instead of 8.
        sound_request(stage == kLastStage ? 15 : stage + 2);
        if (display_mode() == 1) side_mask_on();
        palette_fade_in(2);
        f.stage_phase = 0;
        // Passes the stage before this one, the same number that stage_clear uses, so players
        // stand in the same places whether they arrive from a clear or start at this stage.
        player_start_positions(stage - 1);
    }

    // The stage works on a copy of its time, filled in before time_limit_task starts; the table
    // keeps the full value for another try.
    std::memcpy(f.stage_time, stage_time_table[stage], sizeof f.stage_time);
    task_create(1, time_limit_task);
    task_create(9, hint_task);

    // Every demonstration replays identically.
    if (f.play_state == kPlayNone) {
        game_state.random = 0;
        game_state.wait_flag = 0;
    }

    // Runs frame steps until one names no successor or names stage_clear. That last step is
    // returned, not called, so stage_clear can go round its own loop when it was the caller.
    ChainStep routine = {world_frame_begin};
    while (routine.next != nullptr && routine.next != stage_clear) routine = routine.next();
    return routine;
}

}  // namespace mira2
