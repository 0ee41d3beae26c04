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
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/program_entries.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/loading_screen.h"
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
int32_t game_mode_word = 0;
uint8_t kept_cell_1fdd = 0;
int16_t furthest_progress = 0;
int16_t furthest_progress_run = 0;
int32_t progress_tracking = 0;
int16_t screen_position_x = 0;
int16_t screen_position_y = 0;
uint8_t game_pad_buffers[2][34];
uint8_t game_pad_actuators[2][4];
int32_t pad_flag_words[2];

namespace {

constexpr float kLoadingStep = 0.04f;
constexpr int16_t kDrawWidth = 256, kDrawHeight = 232;
constexpr int16_t kClipTop = 12, kClipHeight = 220;
constexpr int16_t kDisplayWidth = 256, kDisplayHeight = 240;
constexpr uint32_t kKeptCell = 0x1FDD;

}  // namespace

DisplaySetup display_setup_for(int16_t screen_x, int16_t screen_y) {
    DisplaySetup s;
    std::memset(&s, 0, sizeof s);
    for (int i = 0; i < 2; ++i) {
        const int16_t draw_y = i == 0 ? 0 : 256;
        const int16_t display_y = i == 0 ? 256 : 0;
        PsxDrawEnv& d = s.draw[i];
        d.clip = {0, static_cast<int16_t>(draw_y + kClipTop), kDrawWidth, kClipHeight};
        d.offset_x = 0;
        d.offset_y = draw_y;
        d.clear_background = 1;
        d.r0 = d.g0 = d.b0 = 0;
        PsxDispEnv& e = s.display[i];
        e.display = {0, display_y, kDisplayWidth, kDisplayHeight};
        if (screen_x >= 0) {
            e.screen.x = screen_x;
        } else {
            e.screen.x = 0;
            e.display.x = static_cast<int16_t>(-screen_x);
            e.screen.w = static_cast<int16_t>(255 + screen_x);
        }
        e.screen.y = screen_y;
        if (screen_y < 0) e.display.y = static_cast<int16_t>(e.display.y - screen_y);
    }
    // The drawing areas' own size, before their clip starts 12 lines lower.
    static_assert(kClipTop + kClipHeight == kDrawHeight);
    return s;
}

void main_start_up(int argc, char** argv) {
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
    reserve_voices(1, 20, 23);
    loading_screen_step();
    music_stream_state = 2;
    furthest_progress = furthest_progress_run = option_progress_word();
    progress_tracking = 0;
    resident_bank = stage_bank = extra_bank = ending_bank = 0;
}

void main_full_start() {
    select_stage_sound_bank(0);
    load_fixed_images();
    load_data_part(0);
    loading_screen_step();
    scene_manager_start();
    psx_frame_swap_enable(0);
    clear_display_memory();
    frame_buffers_set_up(display_setup_for(screen_position_x, screen_position_y));
    renderer_pools_prepare();
    system_task_contexts_set_up();
    object_task_saves_clear();
    ending_started = 0;
    kept_cell_1fdd = 0;
    ending_exit_ready = 0;
    ending_music_flag = 0;
    video_start_cells_clear();
    pad_edge_clear(0);
    psx_vsync_set_callback(vsync_callback);
    init_register_pointers();
}

int main_run_once() {
    pending_music = 255;
    reset_game_state();
    reset_tile_prims();
    loading_screen_end();
    run_game();
    kept_cell_1fdd = *wram7e(kKeptCell);
    if (ending_started != 0) {
        quit_request = 0;
        ending_started = 0;
        ending_exit_ready = 0;
        return 1;
    }
    ending_started = 0;
    if (soft_reset_request != 0 || quit_request != 0) {
        quit_request = 0;
        return 0;
    }
    return 2;
}

int main_module_end() {
    release_loaded_sound_banks();
    if (option_progress_word() < furthest_progress && game_mode_word != 6 && game_mode_word != 9)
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
        while ((next = main_run_once()) == 0) {
        }
        if (next == 2) return main_module_end();
    }
}

void main_cells_reset() {
    ending_started = soft_reset_request = quit_request = 0;
    ending_exit_ready = 0;
    game_mode_word = 0;
    kept_cell_1fdd = 0;
    furthest_progress = furthest_progress_run = 0;
    progress_tracking = 0;
    screen_position_x = screen_position_y = 0;
    std::memset(game_pad_buffers, 0, sizeof game_pad_buffers);
    std::memset(game_pad_actuators, 0, sizeof game_pad_actuators);
    pad_flag_words[0] = pad_flag_words[1] = 0;
    current_data_part = -1;
    ending_music_flag = 0;
    title_menu_flag = 0;
}

}  // namespace morevant
