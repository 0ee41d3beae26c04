// The engine's main routine and its reset, reset loop and frame loop.
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/loop/engine_loop.h"

#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/boot/overlay_files.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/draw/sprite_cache.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/startup/module_startup.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/wireless/net_hooks.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/versus/versus_task.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/engine/wireless/net_frame_trace.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/startup/callback_thread.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/startup/system_modules.h"
#include "shell/save/system_update.h"

namespace galvo {

// Runs the engine as nested loops: an outer pass resets everything, a cycle sets up threads and
// scenes, and engine_frame repeats until it reports something other than Next. Other code steers
// the loop through the request words defined here, which engine_frame reads at fixed points. Each
// frame handles the network and its results first, then waits for the display, then decides
// whether to leave, and only after that runs the game threads and draws. CycleEnd starts a new
// cycle without a reset, while Restart goes back through the outer pass.
uint8_t menu_hold = 0;
// Rebuilt in every frame: engine_frame zeroes it just before the requests are looked at. A value
// set by a game thread would be lost, so threads ask through quit_request.
uint8_t leave_request = 0;
int32_t quit_request = 0;
// Read only once leave_request is nonzero, so setting this alone does not end the cycle; the same
// holds for exit_request.
int32_t soft_reset_request = 0;
int32_t exit_request = 0;
int32_t edition_program_request = 0;
int32_t round_word_a = 0, round_word_b = 0, round_word_c = 0, round_word_d = 0, round_word_e = 0;
uint32_t frame_counter = 0;

// Called after the scheduler, so a frame that ends the cycle is not counted, while one that ends
// in a restart is.
void game_frame_close() { ++frame_counter; }

namespace {

constexpr int32_t kGameOverlayClear = 350208;

// A wireless game just set up or won: both consoles start from the same
// records, random state and counters.
void wireless_game_begin() {
    // Zeroed first, so that the same result does not begin the game again in the next frame.
    net_result_word = 0;
    net_result_companion = 0;
    wireless_records_reset();
    // Both consoles must draw the same random numbers, so the seed is the shared one and the
    // counters around it restart together.
    random_state = net_shared_seed();
    game_flow.frame_count = 0;
    frame_counter = 0;
    speed_pattern_pos = 0;
    side_match_stats_clear();
    net_exchange_hold();
    random_call_count = 0;
    net_frame_trace_restart();
}

void wireless_result_take() {
    if (net_result_word > 0) {
        wireless_game_begin();
    } else if (net_result_word < 0) {
        net_result_word = 0;
        quit_request = 1;
        // A lost link ends the cycle through quit_request in this same frame; clearing a pending
        // exit keeps it from going on to the front end.
        exit_request = 0;
    }
}

// Answers the round words in a fixed order, turning each 2 into 1 so it is handled once. The order
// matters: with b and c both at 2, the b step sets c to 0, so the c step is skipped and d keeps
// its value. If a and b are both due, the release comes after the hold and wins.
void round_words_answer() {
    if (round_word_a == 1 && net_session_active() != 0) {
        round_word_a = 0;
        net_exchange_hold();
    }
    if (round_word_b == 2) {
        round_word_b = 1;
        round_word_c = 0;
        net_exchange_release();
    }
    if (round_word_c == 2) {
        round_word_c = 1;
        round_word_d = 0;
    }
    if (round_word_e == 1) {
        round_word_e = 0;
        round_word_d = 0;
    }
}

// What every end of a cycle stops before the reset loop starts again.
void cycle_stop() {
    vibration_stop();
    if (front_mode == 0) front_mode = 1;
    sequence_stop();
    sound_request(128, 0, 0);  // stop all
    music_request(4, 0);       // stop
    psx_frame_swap_enable(0);
    game_threads_kill();
}

}  // namespace

void engine_buffers_clear() {
    std::memset(cell_staging, 0, sizeof cell_staging);
    std::memset(game_overlay_buffer(), 0, kGameOverlayArea);
    for (DrawBuffer& b : draw_buffers) std::memset(b.prims, 0xFF, kDrawPrimAreaBytes);
}

void game_overlay_clear() { std::memset(game_overlay_buffer(), 0, kGameOverlayClear); }

void engine_start(int32_t argc, char** argv) {
    callback_thread_start();
    load_system_modules();
    module_startup(argc, argv);
    loading_screen_set_step(0.06f);
    loading_screen_step();
    vibration_reset();
    hot_state().boot_state = 0;
    draw_state().draw_ofs_x = 0;
    draw_state().draw_ofs_y = 0;
}

void engine_reset_loading(const int32_t* rows, int32_t count) {
    music_state_reset();
    graphics_reset(0);
    card_init();
    vibration_reset();
    psx_pad_init_buffers(pad_buffers[0], pad_buffers[1]);
    // Must come before the overlay loads, since it zeroes the game overlay buffer.
    engine_buffers_clear();
    for (int32_t i = 0; i < count; ++i) overlay_file_load(rows[i]);
    // A negative boot_state is what engine_frame leaves on a restart, when sound is already
    // running and has to be stopped before it starts anew. The test must precede the reset to 0
    // below.
    if (hot_state().boot_state < 0) sound_stop_engine();
    sound_start();
    hot_state().boot_state = 0;
    // Left set, it would make the first frame after the reset restart again.
    hot_state().restart_request = 0;
    edition_byte = 0;
    edition_tail[0] = edition_tail[1] = 0;
    first_reset_flag = 1;
}

void engine_outer_pass() {
    loading_screen_step();
    engine_reset();
    loading_screen_step();
    loading_screen_step();
}

void engine_cycle_begin_reloading(int32_t game_row, int32_t second_game_row) {
    scene_set_menu_lock(0, -1);
    draw_ofs_y2_set(0);
    // engine_reset_loading leaves both values at 0, so a cycle right after it does not load the
    // programs a second time.
    if (hot_state().boot_state != 0 && edition_byte != 0) {
        // Clearing comes before the loads; the other way round it could wipe what they had just
        // put there.
        game_overlay_clear();
        overlay_file_load(game_row);
        overlay_file_load(second_game_row);
    }
    game_state_clear();
    display_buffers_init();
    game_threads_init();
    // Keeps the menu locked from the first frame on, as engine_frame renews the lock for as long
    // as this is nonzero.
    menu_hold = 1;
    game_thread_set(0, boot_task);
    scene_manager_start();
    loading_screen_step();
}

FrameOutcome engine_frame() {
    net_link_frame();
    net_game_frame();
    wireless_result_take();
    round_words_answer();

    psx_vsync(0);
    frame_end();
    loading_screen_step();
    loading_screen_end();

    // Cleared after the network step and before the quit test, so only what is raised between here
    // and the check below can end the cycle.
    leave_request = 0;
    if (menu_hold != 0) {
        scene_set_menu_lock(-1, 1);  // both pads, this frame
    }
    if (quit_request != 0) {
        ending_text_stop();
        title_next_flag = 0;
        demo_next_flag = 0;
        quit_request = 0;
        leave_request |= 1;
        scene_set_menu_lock(0, -1);
    }
    if (edition_program_request != 0) deluxe_exit();
    if (leave_request != 0) {
        // A soft reset wins over an exit: with both set, the exit branch is not reached and
        // exit_request keeps its value.
        if (soft_reset_request != 0) {
            soft_reset_request = 0;
            cycle_stop();
            shell_system_update();
        } else {
            if (exit_request != 0) {
                psx_gpu_shutdown();
                return_to_frontend();
            }
            cycle_stop();
        }
        return FrameOutcome::CycleEnd;
    }

    game_thread_scheduler();
    game_frame_close();
    // Tested after the threads have run, since they may raise it. This path skips the drawing and
    // does not use cycle_stop; the sound engine is stopped later, through the negative boot_state.
    if (hot_state().restart_request != 0) {
        psx_frame_swap_enable(0);
        game_threads_kill();
        hot_state().boot_state = -1;
        return FrameOutcome::Restart;
    }

    screen_layers_draw();
    music_phase_step();
    draw_sync(0);
    vram_upload_flush();
    return FrameOutcome::Next;
}

void engine_main(int32_t argc, char** argv) {
    engine_start(argc, argv);
    for (;;) {
        engine_outer_pass();
        for (;;) {
            engine_cycle_begin();
            FrameOutcome outcome;
            do {
                outcome = engine_frame();
            } while (outcome == FrameOutcome::Next);
            // Only a restart leaves the cycle loop and reaches engine_outer_pass again. After
            // CycleEnd the loop goes straight to engine_cycle_begin, and neither loop ever returns
            // to the caller.
            if (outcome == FrameOutcome::Restart) break;
        }
    }
}

}  // namespace galvo
