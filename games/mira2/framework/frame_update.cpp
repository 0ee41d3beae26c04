#include "games/mira2/framework/frame_update.h"

#include <cstring>
#include <initializer_list>

#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/framework/game_state.h"
#include "games/mira2/framework/loaders/tpage_cache.h"
#include "games/mira2/framework/pads.h"
#include "games/mira2/framework/sound.h"
#include "games/mira2/framework/sound_requests.h"
#include "games/mira2/framework/renderer/colours.h"
#include "games/mira2/framework/renderer/frame_state.h"
#include "games/mira2/framework/renderer/planes.h"
#include "games/mira2/framework/renderer/prims.h"
#include "games/mira2/framework/renderer/sprite_quads.h"
#include "games/mira2/framework/tasks.h"
#include "games/mira2/framework/text_planes.h"
#include "games/mira2/shell/session_flow.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/gs.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_update.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_leave.h"
#include "shell/wireless/net_session.h"

namespace mira2 {

namespace {

// Step 1: the stage flow's end of play.
void end_of_play() {
    if (frame_state.end_of_play_request == 0) return;
    frame_state.end_of_play_request = 0;
    if (net_session_active()) {
        for (int32_t p = 0; p < 3; ++p) recorder_note_score(p);
        // The players' end states: the shell keeps them for players 0 and 1.
        net_lobby_display_words_set(12);
        for (int32_t p = 0; p < 3; ++p) net_player_leave(p);
    }
    ++shell_end_play_requests;
    shell_request_save();
}

// Step 2: a wireless session that starts again takes the players back out of
// play; they enter again through their START marks.
void wireless_restart() {
    net_frame_step();
    if (net_game_frame() == 0) return;
    for (int16_t slot : {13, 1, 5, 6, 1, 9}) task_kill(slot);
    std::memset(game_state.players, 0, sizeof game_state.players);
}

}  // namespace

void frame_update() {
    end_of_play();
    wireless_restart();
    // The line offsets the screens chose for the current display mode (the
    // title's, the play's panels', none for the opening's pages), taken again
    // each frame: a table of its own in this frame would bend (and in display
    // setting 1 split) texts that the screen lays out straight.
    line_offsets_apply();
    frame_tick();
    const bool mode2 = display_mode() == 2;
    if (mode2)
        sprite_quads_build();
    else
        sprite_quads_build_rotated();
    sound_requests_start();
    sound_api_update();
    palette_convert();
    if (mode2) {
        text_draw();
        plane_a_draw();
        plane_b_draw();
    } else {
        text_draw_rotated();
        plane_a_draw_rotated();
        plane_b_draw_rotated();
    }
    xa_step();
    ordering_table_build();
    psx_vsync(0);
    psx_draw_sync(0);
    psx_gs_swap_display();
    clut_upload();
    psx_draw_sync(0);
    psx_image_upload_done();
    psx_clut_upload_done();
    psx_ot_draw(current_prims().ot);
    frame_state.buffer ^= 1;
    input_map_update();
    vibration_update();
    if (frame_state.cache_reset_request != -1) {
        game_state.busy_flag = 1;
        tpage_cache_reset();
        frame_state.plane_a_redraw = frame_state.plane_b_redraw = 1;
        game_state.busy_flag = 0;
        frame_state.cache_reset_request = -1;
    }
}

}  // namespace mira2
