#include "shell/shell_reset.h"

#include "shell/platform/disc/disc_access.h"
#include "shell/platform/draw/loading_screen.h"

void shell_reset_for_run() {
    // From the top down, so that nothing is left pointing into a unit already
    // reset: the dialogs, the scenes, the windows and the overlay, the draw and the loading screen, the
    // pads, the sound, then the pack and the disc access under them.
    system_dialogs_reset();
    scene_manager_reset();
    system_update_reset();
    savedata_utility_reset();
    save_content_reset();
    handover_reset();
    system_modules_reset();
    window_mng_reset();
    popup_frame_reset();
    overlay_reset();
    message_manager_reset();
    sprite_manager_reset();
    texture_manager_reset();
    psx_draw_reset();
    psx_ot_reset();
    psx_vram_reset();
    loading_screen_reset();
    psx_pad_reset();
    play_recorder_reset();
    psx_sound_reset();
    sound_api_reset();
    menu_se_reset();
    sound_scene_reset();
    shell_play_words_reset();
    result_screen_reset();
    power_control_reset();
    callback_hold_reset();
    pack_reset();
    disc_access_reset();
    net_session_block_reset();
    net_lobby_reset();
    net_notices_reset();
    lobby_scene_reset();
    async_file_set_open_step(loading_screen_step);
}
