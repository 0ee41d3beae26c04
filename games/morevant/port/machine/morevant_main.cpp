/*
 * Carries the module from process start to its exit. The set-up done once leaves state that a full
 * start builds on, and each full start is followed by runs of the translated program until one
 * ends for a reason other than a reset. The run-control cells, read after each run, decide whether
 * to play again, rebuild the machine or leave. The progress cells are loaded from the option
 * record at start-up and compared with it again at the exit.
 */
#include "games/morevant/port/machine/morevant_main.h"

#include <cstring>

#include "games/morevant/port/card/card_service.h"
#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/files/disc_files.h"
#include "games/morevant/port/files/startup_tables.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/port_calls.h"
#include "games/morevant/port/pads/pad_service.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/program_entries.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/callback_thread.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/startup/system_modules.h"

namespace morevant {

int32_t ending_started = 0;
int32_t soft_reset_request = 0;
int32_t quit_request = 0;
uint8_t ending_exit_ready = 0;
uint16_t game_mode = 0;
uint8_t restart_flag = 0;
uint8_t kept_cell_1fdd = 0;
int16_t furthest_progress = 0;
int16_t furthest_progress_run = 0;
int32_t progress_tracking = 0;
uint8_t game_pad_buffers[2][34];
uint8_t game_pad_actuators[2][4];
int32_t pad_flag_words[2];

namespace {

constexpr float kLoadingStep = 0.04f;
// Address within work RAM bank $7E: the byte lies at emu_base + 0x190000 + 0x1FDD = 0x191FDD.
constexpr uint32_t kKeptCell = 0x1FDD;

}  // namespace

void main_start_up(int argc, char** argv) {
    // The module's own state as a new process has it.
    main_cells_reset();
    run_state_reset();
    // Must come before anything that uses machine_state or the register pointers, which point at
    // no record until this call.
    machine_state_attach(true);
    callback_thread_start();
    load_system_modules();
    shell_startup(argc, argv);
    loading_screen_set_step(kLoadingStep);
    loading_screen_step();
    init_constant_tables();
    loading_screen_step();
    psx_gpu_reset(0);
    loading_screen_step();
    card_init();
    pad_service_init(game_pad_buffers[0], game_pad_buffers[1], game_pad_actuators[0], game_pad_actuators[1]);
    pad_flag_words[0] = pad_flag_words[1] = 0;
    loading_screen_step();
    sound_driver_init();
    snd_reverb_mode(1, 0, 0, 0, 0, 0);
    reserve_voices(1, 20, 23);
    loading_screen_step();
    music_stream_state = 2;
    furthest_progress = furthest_progress_run = option_progress_word();
    progress_tracking = 0;
    resident_bank = stage_bank = extra_bank = ending_bank = 0;
}

// Repeated after an ending within the same process, so a cell not set on this path carries over
// from the last run; furthest_progress, for one, is not assigned here.
void main_full_start() {
    select_stage_sound_bank(0);
    load_fixed_images();
    load_data_part(0);
    loading_screen_step();
    scene_manager_start();
    psx_frame_swap_enable(0);
    vram_clear_at_start();
    // The video layer's cells as at a start, its pools prepared and the two
    // buffers' environments set up (draw at (0, 0) and (0, 256), shown the
    // other way round, 12-line clips, the screen position setting).
    video_start();
    system_task_contexts_set_up();
    object_task_saves_clear();
    ending_started = 0;
    kept_cell_1fdd = 0;
    restart_flag = 0;
    ending_exit_ready = 0;
    ending_music_flag = 0;
    pad_edge_clear(0);
    psx_vsync_set_callback(vsync_callback);
    psx_draw_sync_set_callback(draw_sync_callback);
    init_register_pointers();
}

int main_run_once() {
    pending_music = 255;
    reset_game_state();
    reset_tile_prims();
    loading_screen_end();
    run_game();
    // Copied out as soon as the run ends, before the next reset can touch work RAM. It reaches
    // another run only when 0 is returned, because a full start zeroes it.
    kept_cell_1fdd = *wram7e(kKeptCell);
    // Tested first, so an ending wins over a quit or soft reset requested during the same run.
    if (ending_started != 0) {
        quit_request = 0;
        ending_started = 0;
        ending_exit_ready = 0;
        return 1;
    }
    ending_started = 0;
    if (soft_reset_request != 0 || quit_request != 0) {
        quit_request = 0;
        // Survives into the next run because returning 0 skips main_full_start, which would clear
        // it.
        restart_flag = 1;
        return 0;
    }
    return 2;
}

int main_module_end() {
    release_loaded_sound_banks();
    pad_service_stop();
    // The stored word is only ever raised here. With 4 stored and stage 3, sub-stage 1 reached (3
    // * 2 + 1 = 7), 7 is written; in mode 6 or 9 the 4 stays.
    if (option_progress_word() < furthest_progress && game_mode != 6 && game_mode != 9)
        option_progress_word_set(furthest_progress);
    sound_shutdown();
    psx_gpu_shutdown();
    unload_system_modules();
    exit_to_module(kFrontEndPath);
    return -1;
}

int morevant_main(int argc, char** argv) {
    main_start_up(argc, argv);
    for (;;) {
        main_full_start();
        int next = 0;
        // The body is empty because the call does the work: 0 repeats the run, 1 falls out to
        // another full start, 2 ends the module.
        while ((next = main_run_once()) == 0) {
        }
        if (next == 2) return main_module_end();
    }
}

void main_cells_reset() {
    ending_started = soft_reset_request = quit_request = 0;
    ending_exit_ready = 0;
    game_mode = 0;
    kept_cell_1fdd = 0;
    restart_flag = 0;
    furthest_progress = furthest_progress_run = 0;
    progress_tracking = 0;
    std::memset(game_pad_buffers, 0, sizeof game_pad_buffers);
    std::memset(game_pad_actuators, 0, sizeof game_pad_actuators);
    pad_flag_words[0] = pad_flag_words[1] = 0;
    // Not 0, since 0 is a real part number, the one main_full_start loads.
    current_data_part = -1;
    ending_music_flag = 0;
    title_menu_flag = 0;
}

}  // namespace morevant
