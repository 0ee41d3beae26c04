/*
 * Brings up the shell, the platform and the port once, then runs the game pass by pass. A normal
 * pass reads the pads, steps the translated program and converts its video memory into the
 * picture. When restart_request is nonzero the pass instead fades out, runs the end-of-play step
 * and resets the program through game_restart. That leaves restart_mark set for attract_bridge,
 * and fade_level is shared with the fades in game_flow.cpp.
 */
#include "games/fennimor/port/frame_loop.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "games/fennimor/interfaces/save_record.h"
#include "games/fennimor/port/display_records.h"
#include "games/fennimor/port/game_flow.h"
#include "games/fennimor/port/module_files.h"
#include "games/fennimor/port/music.h"
#include "games/fennimor/port/pads.h"
#include "games/fennimor/port/picture.h"
#include "games/fennimor/port/sound.h"
#include "games/fennimor/port/text_records.h"
#include "games/fennimor/port/vibration.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/program_image.h"
#include "games/fennimor/program/program_top.h"
#include "games/fennimor/program/z80_machine.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/gs.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/callback_thread.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/startup/system_modules.h"
#include "shell/save/system_update.h"

namespace fennimor {

int restart_request = 0;
int start_mode = 3;
int restart_mark = 0;
int fade_level = 0;
int frame_counter = 0;

namespace {

constexpr float kLoadingStep = 0.06f;
constexpr int kFadeStep = 4;

// The score labels' two text records in the image: 1UP and 2UP become 1P
// and 2P.
constexpr uint16_t kScoreLabelBytes[4] = {0x05D6, 0x05D7, 0x05DD, 0x05DE};
constexpr uint8_t kScoreLabelValues[4] = {0x50, 0x40, 0x50, 0x40};

bool program_image_read() {
    std::vector<uint8_t> image;
    std::string error;
    if (!module_file_read(kProgramImageFile, image, error) ||
        !program_image_install(image.data(), image.size(), std::string(kModuleFolder) + kProgramImageFile, error)) {
        // No program, no game: the run ends naming the file.
        module_file_refused(kProgramImageFile, error, true);
        return false;
    }
    return true;
}

// Fits vblank_function to the callback's signature; the argument and the result are unused.
void vblank_callback(int32_t) { vblank_function(); }

}  // namespace

int vblank_function() {
    sound_api_update();
    return 0;
}

void port_reset() {
    music_level = 4;
    effect_level = 4;
    sound_reset();
    sound_volume_apply();
    music_reset();
    std::memset(vibration_work, 0, sizeof vibration_work);
    for (int p = 0; p < 2; ++p) vib_timer_a[p] = vib_timer_b[p] = vib_timer_c[p] = vib_timer_d[p] = vib_timer_e[p] = 0;
    vib_phase = 0;
    pads_reset();
    restart_request = 0;
    restart_mark = 0;
    frame_counter = 0;
    fade_level = 0;
    display_width = 0;
    text_record_count = 0;
}

void game_restart() {
    music_cue = 0;
    start_pulse = 0;
    pad_edges_update();
    timers_clear();
    // Draws before each new level is applied: from 128 it shows 32 frames, at 128 down to 4. After
    // fade_out the level is already 0 and the loop is skipped.
    while (fade_level > 0) {
        apply_brightness();
        fade_level = fade_level > kFadeStep ? fade_level - kFadeStep : 0;
        build_display();
    }
    display_mode_256();
    tile_layer_clear();
    tile_map_scroll_set();
    for (int i = 0; i < 4; ++i) Z80Memory[kScoreLabelBytes[i]] = kScoreLabelValues[i];
    z80_reset();
    // Has to follow z80_reset, because the kept copy is what carries the table across the reset.
    high_scores_put_back();
    // Colours the records without touching fade_level; both callers apply level 0 afterwards, so
    // the picture still starts dark.
    full_brightness();
    restart_request = 0;
    // Makes the next attract_bridge return early, without a second round of end-of-play scenes.
    restart_mark = kPortFlagSet;
    start_pulse = 0;
    pad_edges_update();
}

bool fennimor_start(int argc, char** argv) {
    callback_thread_start();
    load_system_modules();
    shell_startup(argc, argv);
    loading_screen_set_step(kLoadingStep);
    loading_screen_step();
    start_mode = 3;
    if (!program_image_read()) return false;
    psx_gpu_reset(3);
    std::memset(vibration_work, 0, sizeof vibration_work);
    std::memset(pad_buffers, 0, sizeof pad_buffers);
    port_reset();
    loading_screen_step();
    save_record_apply(save_record);
    // Must come before game_restart, which overwrites the program's table from this copy.
    high_scores_keep();
    timers_clear();
    psx_pad_init_buffers(pad_buffers[0], pad_buffers[1]);
    pad_buffers_registered = true;
    psx_pad_start();
    loading_screen_step();
    psx_sound_init();
    scene_manager_start();
    loading_screen_step();
    cd_audio_setup();
    sound_init();
    // Applied again because the call in port_reset ran before psx_sound_init and sound_init.
    sound_volume_apply();
    loading_screen_step();

    psx_vsync_set_callback(vblank_callback);
    // Frame swaps stay off while the first picture is set up and darkened, and are turned on again
    // just before the return.
    psx_frame_swap_enable(0);
    psx_gs_init_graph(256, 240, 0, 0, 0);
    psx_vsync_set_callback(vblank_callback);
    psx_draw_sync(0);
    loading_screen_end();
    picture_start();
    text_records_install();
    input_ports_idle();

    game_restart();
    display_mode_256();
    tile_layer_clear();
    fade_level = 0;
    apply_brightness();
    // Undoes the mark game_restart has just set, so a cold start is not taken for a restart.
    restart_mark = 0;
    psx_frame_swap_enable(1);
    return true;
}

void frame_loop_pass() {
    read_pads();
    ++frame_counter;
    input_frame_step();
    // A request raised later in the pass, during the program's frame, lets that frame finish and
    // is acted on in the next pass.
    if (restart_request == 0) {
        z80_vblank_work();
        // The queued commands are drained before the tiles are converted, so what they draw
        // appears in the same frame.
        z80_command_drain();
        tile_layer_update();
        sprite_layer_update();
        build_display();
        return;
    }
    fade_out();
    shell_system_update();
    scene_set_menu_lock(0, -1);
    music_silence();
    sound_stop_all();
    game_restart();
    fade_level = 0;
    apply_brightness();
}

int fennimor_main(int argc, char** argv) {
    if (!fennimor_start(argc, argv)) return 1;
    for (;;) frame_loop_pass();
}

}  // namespace fennimor
