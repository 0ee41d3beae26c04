#include "games/mira2/framework/frame/frame_update.h"

#include <cstring>
#include <initializer_list>

#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/framework/flow/flow_common.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/framework/loaders/tpage_cache.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/sound/sound.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/frame/colours.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/framework/frame/sprite_quads.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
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

// Step 2: a wireless game that starts now, whatever the play under way (a
// game, a demonstration, the attract): the tasks of the play gone, its words,
// players, shots and objects cleared, and every player of the session marked
// to enter through its START, as at a wireless start from the title.
void wireless_restart() {
    net_frame_step();
    const int32_t last_player = net_game_frame();
    if (last_player == 0) return;
    start_marks_set_players(last_player);
    for (int16_t slot : {13, 1, 5, 6, 1, 9}) task_kill(slot);
    play_state_clear();
    object_area_clear();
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
