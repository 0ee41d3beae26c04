// The game's reset, its runs and the frame loop.
#include "games/pellam/port/frame_loop.h"

#include <cstring>
#include <initializer_list>

#include "games/pellam/interfaces/option_pack.h"
#include "games/pellam/port/leaving.h"
#include "games/pellam/port/net_frame_trace.h"
#include "games/pellam/port/net_play.h"
#include "games/pellam/port/pad_input.h"
#include "games/pellam/port/port_cells.h"
#include "games/pellam/port/renderer.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "games/pellam/port/sound_start.h"
#include "games/pellam/port/status_lines.h"
#include "shell/save/system_update.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/stage/play_sequence.h"
#include "games/pellam/program/core/switches.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_leave.h"

namespace pellam {

// Runs the game as two nested loops. game_reset prepares a run and calls game_main_loop, which
// draws the picture, runs one program frame, reads the pads and handles requests until
// reset_request is set. Requests travel through shared cells: requests_step turns a shell or lobby
// request into session_state 1 or 2, and session_start_step uses it up through play_session. The
// picture is drawn before the program's frame, so what that frame produces is shown on the next
// pass. At the end of a run leave_run either fades out and returns for another reset or leaves the
// module.
int32_t reset_request = 0;
// 0 means no session is waiting, 1 one begun by the play-mode request, 2 one begun by the wireless
// lobby. The value stays until play_session puts it back to 0.
uint8_t session_state = 0;
// Kept by take_quit_request in the pad code: while it is not 0, a shell request to end the play is
// dropped instead of causing a reset.
int32_t quit_memo = 0;
int32_t top_score_saved_mark = 0;
uint8_t hit_count = 0;
uint8_t items_taken = 0;

namespace {

constexpr int kFadeFrames = 32;
constexpr int kPlayModeScene = 4;

bool in_state(uint8_t mode, uint8_t phase, uint8_t state) {
    return mem.game_mode == mode && mem.game_phase == phase && mem.game_state == state;
}
bool in_name_entry() { return in_state(2, 3, 2); }
bool in_attract_demo() { return in_state(1, 1, 4); }

void set_brightness(uint8_t c) {
    brightness_set(c);
    renderer.brightness = c;
}

void voices_off() {
    for (int v = 1; v <= 12; ++v) psx_voice_key_off(v);
}

// The shell's play-mode request; true when it started a session.
bool take_play_mode_request() {
    switch (play_mode_request) {
        case kPlayRequestNewGame:
        case kPlayRequestContinue:
            session_state = 1;
            scene_set_menu_lock(0, 0);
            play_mode_request = kPlayRequestNone;
            return true;
        case kPlayRequestWireless:
            // Opening the lobby starts no session yet, hence the false below: that happens on a
            // later pass, when net_lobby_game_start returns 1.
            net_start_lobby(2);
            scene_set_menu_lock(0, 0);
            play_mode_request = kPlayRequestNone;
            return false;
        case kPlayRequestNone:
            // Start on either pad counts only while no shell request waits. In the attract demo it
            // opens the play-mode scene; elsewhere it ends the run with a reset.
            if ((pads[0].pressed | pads[1].pressed) & kButtonStart) {
                if (in_attract_demo()) scene_request(kPlayModeScene);
                else reset_request = 1;
            }
            return false;
        // An unknown request is cleared too. Left in place, it would keep the switch from reaching
        // the Start test on later passes.
        default:
            scene_set_menu_lock(0, 0);
            play_mode_request = kPlayRequestNone;
            return false;
    }
}

// A session's start: no effect voices left over, and the coin sound unless
// the player is out or the program is at its end-of-play point.
void session_begun(uint8_t state) {
    voices_off();
    const int player = state == 2 ? 1 : 0;
    // State 2 looks at the second player (index 1), state 1 at the first. When the test fails only
    // the sound is lost: requests_step calls this with session_state already set, so the session
    // still starts.
    if (mem.player_out[player] != 1 && port.frame_shell_request != 1 && port.frame_shell_request != 2) {
        psx_voice_key_on(2, se_bank_id, 0, 0, 62, 0, port.se_volume_left, port.se_volume_right);
        session_state = state;
    }
}

void requests_step() {
    // Requests wait, uncleared, during play and name entry, and while the two out flags combine to
    // exactly 1.
    if (in_name_entry() || mem.in_play != 0 || (mem.player_out[0] | mem.player_out[1]) == 1) return;
    bool started = false;
    if (net_lobby_game_start() == 1) {
        net_lobby_game_start_clear();
        game_start_clear();
        net_frame_trace_restart();
        session_state = 2;
        // The port is active low, so clearing the bit presses the second Start. pad_read puts the
        // port back to 0xFF on each full read, so the press must be made after it to reach the
        // next program frame.
        mem.input_ports[kInputSystem] &= static_cast<uint8_t>(~kInputStart2);
        started = true;
    }
    if (take_play_mode_request()) started = true;
    if (started && (session_state == 1 || session_state == 2)) session_begun(session_state);
}

void session_start_step() {
    // While boot_frame_flag is set the start is put off, not lost: session_state keeps its value
    // and the next pass tries again.
    if ((session_state != 1 && session_state != 2) || mem.boot_frame_flag != 0) return;
    for (uint8_t* record : {mem.craft_p1, mem.craft_p2, mem.items, mem.items + kObjectRecordSize}) {
        record[5] = kSpriteHidden;
        record[8] = kSpriteHidden;
    }
    tile_rows_clear();
    sprite_ram_clear();
    // Drawn after the hiding and clearing above, so the old objects are gone from the screen
    // before play_session sets up the new state.
    draw_frame(true);
    play_session();
}

// No music left: M2 silenced and started, then every music id stopped.
void music_off() {
    psx_seq_volume(music_seq_ids[2], 0, 0);
    psx_seq_play(music_seq_ids[2], 1, 1);
    for (int i = 0; i < kMusicIds; ++i) psx_seq_stop(music_seq_ids[i]);
}

void leave_run() {
    voices_off();
    music_off();
    // Ending the attract demo leaves the module, unless shell_play_ended is set; fade_out_and_exit
    // does not return, so the lines below serve the other runs.
    if (shell_play_ended == 0 && in_attract_demo()) {
        settings_pack();
        fade_out_and_exit();
    }
    shell_play_ended = 0;
    for (int i = 0; i < kFadeFrames; ++i) {
        draw_frame(true);
        // Runs from 124 (i = 0) down to 0 (i = 31). It is set after the draw, so each value shows
        // on the following frame and the first frame still has the old brightness.
        set_brightness(static_cast<uint8_t>(124 - 4 * i));
    }
    set_brightness(0);
    sprite_ram_clear();
    tile_ram_clear();
    draw_frame(false);
    shell_system_update();
    scene_set_menu_lock(0, -1);
}

}  // namespace

void vblank_callback(int32_t) {
    sound_api_update();
    psx_sound_tick();
}

void draw_frame(bool masks) {
    render_frame();
    // The masks cover the edges of the finished picture, so they come after render_frame and
    // before the frame is presented.
    if (masks) border_masks_draw();
    psx_draw_sync(0);
    psx_vsync(0);
    frame_present();
    frame_swap();
}

void blank_transition() {
    // pad_read below resets this port to 0xFF, which would wipe out a Start press set for the next
    // program frame. The value is therefore kept and put back at the end.
    const uint8_t system = mem.input_ports[kInputSystem];
    set_brightness(0);
    overlay_rows_clear();
    // Each draw_frame swaps the buffers, so two frames in a row put the black picture in both of a
    // pair.
    draw_frame(true);
    draw_frame(true);
    set_brightness(128);
    // Takes up the buttons that went down during the black frames, so the loop's next read sees
    // them as held, not newly pressed.
    pad_read();
    mem.input_ports[kInputSystem] = system;
}

void fade_out_and_exit() {
    for (int i = 0; i < kFadeFrames; ++i) {
        draw_frame(false);
        set_brightness(static_cast<uint8_t>(124 - 4 * i));
    }
    set_brightness(0);
    draw_frame(false);
    exit_to_loader();
}

// Runs before session_state becomes 2. The one memset that spans several arrays depends on their
// order in mem: an array moved outside the span is no longer cleared, and one placed inside it is.
void game_start_clear() {
    std::memset(mem.work, 0, sizeof mem.work);
    std::memset(mem.generators, 0, sizeof mem.generators);
    std::memset(mem.craft_p1, 0, sizeof mem.craft_p1);
    std::memset(mem.craft_p2, 0, sizeof mem.craft_p2);
    std::memset(mem.craft_p1_companion, 0, sizeof mem.craft_p1_companion);
    std::memset(mem.craft_p2_companion, 0, sizeof mem.craft_p2_companion);
    // Every object record array, from the first players' shots to the
    // special carrier, lies back to back.
    std::memset(mem.shots_p1, 0, static_cast<size_t>(mem.special_carrier + kObjectRecordSize - mem.shots_p1));
    std::memset(mem.large_enemies, 0, sizeof mem.large_enemies);
    std::memset(mem.work_ram, 0, sizeof mem.work_ram);
    std::memset(mem.aggression, 0, sizeof mem.aggression);
    std::memset(mem.ground_objects, 0, sizeof mem.ground_objects);
    std::memset(mem.release_a, 0, sizeof mem.release_a);
    std::memset(mem.release_b, 0, sizeof mem.release_b);
    mem.column_pending = 0;
    std::memset(mem.frame_count, 0, sizeof mem.frame_count);
    std::memset(mem.phase_timer, 0, sizeof mem.phase_timer);
    std::memset(mem.score_p1, 0, sizeof mem.score_p1);
    std::memset(mem.score_p2, 0, sizeof mem.score_p2);
    std::memset(mem.pair_score, 0, sizeof mem.pair_score);
    play_cells_clear();
    status_cells_reset();
    mem.game_mode = mem.game_phase = mem.game_state = mem.game_substate = mem.game_step = 0;
    // Fixed starting values, not left over from earlier play: consoles in lockstep must draw the
    // same random sequence.
    mem.random_state[0] = 0x87;
    mem.random_state[1] = 0xCD;
    mem.random_out = 0;
}

void game_main_loop() {
    do {
        // 1 asks for the work around a shell update. Putting the cell back to 0 makes it run once
        // per request.
        if (port.frame_shell_request == 1) {
            if (net_session_active()) {
                net_lobby_display_words_set(12);
                net_player_leave(0);
                net_player_leave(1);
                net_frame_sync();
            }
            shell_system_update();
            scene_set_menu_lock(0, -1);
            blank_transition();
            port.frame_shell_request = 0;
        }
        // The result is kept for net_frame_trace, which runs after pad_read so that its line holds
        // this pass's buttons.
        const int32_t sync = net_frame_sync();
        net_game_frame();
        tr_command_drain_one();
        tr_command_drain_one();
        if (!in_name_entry()) {
            status_wireless_counter_clear();
            player_status_draw(0);
            player_status_draw(1);
            status_counter_step();
        }
        draw_frame(true);
        tr_frame();
        pad_read();
        net_frame_trace(sync);
        // Reads the pressed buttons that pad_read has just worked out, and comes before
        // session_start_step so that a request can start its session in the same pass.
        requests_step();
        session_start_step();
    } while (reset_request == 0);
    leave_run();
}

void game_reset() {
    // Done once, outside the loop: a later reset goes back only through the mode and phase cells
    // below.
    tr_reset();
    for (;;) {
        set_brightness(128);
        draw_frame(false);
        // The mark a run set is read here, before it is cleared below: after
        // a run that kept the top score in the option block, a reset keeps
        // the in-game tables; cleared first, the saved tables would always
        // be loaded again over them.
        if (top_score_saved_mark == 0) saved_tables_to_game();
        // Still holds the request that ended the last run, so it is tested before being cleared.
        // On the first round it is normally 0 and module_main has set frame_shell_request itself.
        if (reset_request == 1) {
            mem.game_mode = 0;
            mem.game_phase = 0;
            port.frame_shell_request = 255;
        }
        status_cells_reset();
        reset_request = 0;
        session_state = 0;
        top_score_saved_mark = 0;
        psx_sound_set_master_volume(127, 127);
        game_main_loop();
        // A reset keeps the mark the run set, so that the next run reads it
        // above; the run's own reset clears it.
        if (reset_request != 1) return;
    }
}

}  // namespace pellam
