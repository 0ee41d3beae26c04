/*
 * Runs the game as a set of tasks: the boot task sets up the machine, starts the lasting tasks and
 * passes into the attract sequence, while the game-mode task wakes once a frame and calls the
 * routine that the game-mode byte selects. game_start() and stage_setup() hand on to the next mode
 * by adding 4 to that byte. The tasks share their state through work RAM cells reached from A5,
 * which is why the boot and game-mode tasks load A5 first. At the end of a game, game_over()
 * clears the shared block and restarts its own task as the attract sequence.
 */
#include "games/tallowmere/program/flow/game_flow.h"

#include <cstring>

#include "console/kernel/memory.h"
#include "games/tallowmere/port/frame_inputs.h"
#include "games/tallowmere/port/game_options.h"
#include "games/tallowmere/port/input_ports.h"
#include "games/tallowmere/port/renderer/renderer.h"
#include "games/tallowmere/port/sound_commands.h"
#include "games/tallowmere/program/attacks/attack_objects.h"
#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/camera/camera_records.h"
#include "games/tallowmere/program/ending/ending.h"
#include "games/tallowmere/program/flow/stage_tables.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/players/attachments.h"
#include "games/tallowmere/program/players/player_runner.h"
#include "games/tallowmere/program/records/hiscore.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/program/stage/stage_end.h"
#include "games/tallowmere/program/stage/stage_setup.h"
#include "games/tallowmere/program/stage/status_panels.h"
#include "games/tallowmere/program/start/random_words.h"
#include "games/tallowmere/program/start/class_select.h"
#include "games/tallowmere/program/start/credits.h"
#include "games/tallowmere/program/start/difficulty.h"
#include "games/tallowmere/program/start/player_join.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "shell/save/save_content.h"
#include "shell/wireless/net_exchanges.h"
#include "shell/wireless/net_hooks.h"

namespace tallowmere {

namespace {

// task_create() takes its arguments in registers: the slot in the low byte of D0 and the entry
// address in A0.
void create_task(uint8_t slot, M68kRoutine entry) {
    m68k_set_low_b(M68kRegs.D0, slot);
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(entry));
    task_create();
}

void sleep_frames(uint8_t frames) {
    m68k_set_low_b(M68kRegs.D0, frames);
    task_sleep();
}

void game_flow_block_clear() { std::memset(a5_ptr(kGameFlowBlock), 0, kGameFlowBlockBytes); }

// A whole fade of all four banks, a step a frame: each fade ends by clearing
// the bank mask, so every one sets it again.
void whole_fade(M68kRoutine fade) {
    a5_wb(kFadeMask, 15);
    a5_ww(kFadeFrames, 1);
    fade();
}

// The position is the mode number divided by 4, so mode 12 is play_frame and mode 20 is game_over.
// Inserting an entry renumbers all later modes, and the routines that add 4 to the mode depend on
// this order.
const M68kRoutine kModeTable[] = {game_start, stage_setup, class_select_step, play_frame,
                                  stage_end_mode, game_over, ending_dispatch};

}  // namespace

void boot_task() {
    m68k_load_a5();
    sound_ring_reset();
    score_award_queue_reset();
    coin_settings_init();
    difficulty_setup();
    panels_init();
    a5_wb(kFadeMask, 15);
    a5_ww(kVersionWord, 0x0101);
    game_flow_block_clear();
    // The register and its work RAM copy are written together, here and for the layer control, so
    // that the two agree.
    M68kIo.video_control = 14;
    a5_ww(kVideoControlCopy, 14);
    M68kIo.layer_control = 0x12F8;
    a5_ww(kLayerControlCopy, 0x12F8);
    create_task(0x40, credit_task);
    create_task(0xE0, panels_task);
    create_task(0xF0, fast_forward_task);
    // Called directly, so it runs on this task's own slot and is not expected to come back; the
    // three tasks above must therefore be created first.
    attract_task();
    console::fatal("tallowmere: the attract task returned");
}

void game_mode_task() {
    m68k_load_a5();
    a5_ww(kGameMode, 0), a5_ww(0x8F28, 0), a5_ww(0x8F2A, 0), a5_ww(0x8F2C, 0);
    for (;;) {
        a5_ww(kModeFrames, a5_rw(kModeFrames) + 1u);
        sleep_frames(1);
        // Read after the sleep, so a mode changed by another task in the meantime takes effect in
        // this very frame.
        const uint8_t mode = a5_b(kGameMode);
        const uint32_t index = mode / 4u;
        // Modes must be multiples of 4 within the table: 24 gives index 6, the last one, while 13
        // and 28 both stop the program.
        if (mode % 4 != 0 || index >= sizeof kModeTable / sizeof kModeTable[0])
            console::fatal("tallowmere: game mode %u has no routine", mode);
        kModeTable[index]();
    }
}

void game_start() {
    // Moves the mode on at once, so this routine runs for a single frame and stage_setup() follows
    // in the next.
    a5_wb(kGameMode, a5_b(kGameMode) + 4u);
    a5_wb(kPlayByte, 1);
    class_levels_apply_stage();
    cameras_reset();
    stage_game_start_reset();
    const uint8_t first = a5_rw(kRandom24) & 3;
    // A wireless game takes the session number the host handed every
    // console in the lobby, so that both draw the same value.
    const uint8_t second = (net_session_active() ? net_session_number() : a5_rw(kRandom16)) & 3;
    a5_wb(kStartParameter1, first);
    a5_wb(kStartParameter2, second);
    class_records_clear();
    // The restore follows class_records_clear(), so that call cannot wipe what is restored. The
    // difficulty is set up again afterwards, and the saved content is cleared only once it has
    // been used.
    if (save_content_is_dirty()) {
        save_content_restore_block();
        difficulty_setup();
        save_content_clear();
    }
    create_task(0x50, player_join_task);
    create_task(0x60, player_join_task);
    create_task(0x70, player_join_task);
}

void stage_setup() {
    a5_wb(kGameMode, a5_b(kGameMode) + 4u);
    // Each stage's cameras start anew, as the game's first stage's do: the
    // route map before it left them at its own place, running, so that the
    // stage's own camera start (stage 4's slide that shows the players, stage
    // 3's and 14's places) would never run.
    cameras_reset();
    stage_setup_all();
}

void stage_setup_all() {
    text_planes_clear();
    // The pools and draw lists are emptied before the players, timers and panels are set up, so
    // nothing those steps add can be lost to a reset.
    obj_pool_init_a();
    obj_pool_init_b();
    obj_pool_init_c();
    obj_pool_init_d();
    obj_pool_init_e();
    obj_pool_init_f();
    obj_pool_init_g();
    obj_pool_init_h();
    obj_pools_init_attacks();
    draw_list0_reset();
    draw_list4_reset();
    stage_flags_clear();
    stage_tables_setup();
    players_setup();
    timers_setup();
    panels_init();
}

void play_frame() {
    frame_inputs_update();
    spawn_script_step();
    frame_objects_run();
    video_lists_build();
    difficulty_tick();
    stage_end_check();
}

void frame_objects_run() {
    players_run();
    attachments_run();
    player_attacks_run();
    object_lists_run();
    // Comes last, so object handlers that read the camera cells, as the vanishing thrower does to
    // place itself, see the position from before this frame's update.
    cameras_update();
}

void object_lists_run() {
    objects_run_e();
    objects_run_d();
    objects_run_g();
    // List A runs before B, C and F, so companions, projectiles and puffs made by a list-A object
    // go to lists whose turn is still to come in this frame.
    objects_run();
    objects_run_b();
    objects_run_c();
    objects_f_run();
}

void game_over() {
    // These are the slots game_start() gave to the player-join tasks; the credit, panel and
    // fast-forward tasks keep running.
    for (uint8_t slot : {0x50, 0x60, 0x70}) {
        M68kRegs.D0 = slot;
        task_kill();
    }
    whole_fade(palette_fade_out16);
    M68kIo.layer_control = 0x12F8;
    a5_ww(kLayerControlCopy, 0x12F8);
    sound_command_push_f0();
    text_planes_clear();
    scroll2_map_clear();
    scroll3_map_clear();
    hiscore_display();
    whole_fade(palette_fade_in16);
    sleep_frames(180);
    whole_fade(palette_fade_out16);
    text_planes_clear();
    scroll2_map_clear();
    scroll3_map_clear();
    game_flow_block_clear();
    a5_wb(0x9152, 0);
    // The play byte lies in the block just cleared, so it has to be set after the clear.
    a5_wb(kPlayByte, 1);
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(attract_task));
    task_restart();
}

// Takes one extra count off each sleeping task while an input in mask 0x30 is held, so waits such
// as the 180 frames in game_over() end sooner. The enable byte is cleared first and set again only
// if one of the three bytes read is non-zero, so otherwise the task switches itself off.
void fast_forward_task() {
    for (;;) {
        if (a5_b(kFastForwardEnable) != 0) {
            a5_wb(kFastForwardEnable, 0);
            const uint8_t p1 = a5_b(0x9400), p2 = a5_b(0x9500), p3 = a5_b(0x9600);
            uint8_t d0 = 0;
            if (p1 != 0) d0 = a5_b(kLatchInputs);
            if (static_cast<uint8_t>(p2 + p3) != 0) d0 |= a5_b(0x8F01) | a5_b(0x8F02);
            if ((p1 | p2 | p3) != 0) a5_wb(kFastForwardEnable, 1);
            if ((d0 & 0x30) != 0) {
                for (M68kTaskSlot& slot : g_task_kernel.slots) {
                    if (slot.state != kTaskSleeping) continue;
                    if (--slot.count == 0) slot.state = kTaskReady;
                }
            }
        }
        // The interrupt frame task_interrupt_return takes: the entry, then the
        // status word.
        m68k_push_l(m68k_address(reinterpret_cast<const void*>(fast_forward_task)));
        // The stack grows downwards, so the word pushed last lies on top, where a 68000 exception
        // return expects the status word.
        m68k_push_w(0x2000);
        task_interrupt_return();
    }
}

}  // namespace tallowmere
