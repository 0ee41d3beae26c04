// PELLAM's program: start-up of the shell, the platform layer, the video and
// the sound, then the game's reset and frame loop, which do not return in
// normal play.
#include "console/host/module_entry.h"
#include "games/pellam/port/frame_loop.h"
#include "games/pellam/port/memory_card.h"
#include "games/pellam/port/pad_input.h"
#include "games/pellam/port/port_cells.h"
#include "games/pellam/port/renderer.h"
#include "games/pellam/port/sound_start.h"
#include "games/pellam/port/status_lines.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/switches.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/startup/callback_thread.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/startup/system_modules.h"

// Starts the parts of the program in the order they depend on each other, then hands control to
// game_reset. The default cells come before the saved options, the pads before the first pad_read,
// and the sound before the vertical-blank function that steps it. The module is normally left from
// inside the frame loop, so the final return is not the usual way out.
const char kModuleName[] = SHELF_MODULE_NAME;

namespace {

constexpr float kLoadingStep = 0.065f;

// The port's cells before the saved options replace the volumes.
void port_cells_start() {
    using pellam::port;
    // Comes first, and the settings below follow it, so a value they share with the reset cells
    // ends up as set here.
    pellam::status_cells_reset();
    port.screen_x = 6;
    port.screen_y = 8;
    port.se_volume_left = port.se_volume_right = 31;
    port.music_volume_left = port.music_volume_right = 46;
    port.music_level_volume[0] = port.music_level_volume[1] = 64;
}

}  // namespace

int module_main(int argc, char** argv) {
    using namespace pellam;
    callback_thread_start();
    load_system_modules();
    shell_startup(argc, argv);
    loading_screen_set_step(kLoadingStep);
    loading_screen_step();

    port_cells_start();
    tile_maps_clear();
    psx_callbacks_reset();
    psx_gpu_reset(3);
    loading_screen_step();
    card_system_start();
    loading_screen_step();
    pad_start();
    psx_pad_set_interrupt_clear(0);

    psx_frame_swap_enable(0);
    video_init();
    graphics_init();
    // Must stay after port_cells_start, whose defaults would otherwise overwrite the player's
    // saved volumes.
    options_to_game();
    loading_screen_step();

    sound_start();
    frame_swap();
    loading_screen_step();
    tile_pools_init();

    psx_draw_sync(0);
    // vblank_callback steps the sound at every blank, so it is registered only after sound_start.
    psx_vsync_set_callback(vblank_callback);
    psx_frame_swap_enable(1);

    scene_manager_start();
    loading_screen_end();
    scene_set_menu_lock(0, -1);
    // Not 0, so an end-play request already waiting is dropped by the pad_read below and causes no
    // reset. Outside play, a read without a request then brings it to 0.
    quit_memo = 3;
    pad_read();

    tile_ram_clear();
    sprite_ram_clear();
    blank_transition();
    // Any value but 1 skips the shell-update branch of the first pass; the screen change has just
    // been done here.
    port.frame_shell_request = 255;
    game_reset();
    return 0;
}
