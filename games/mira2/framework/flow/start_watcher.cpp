// Slot 15's task while no game runs: START on the title opens the shell's
// play-mode scene (elsewhere it skips the opening once), the play-mode
// scene's choice starts a game or the wireless lobby, and the lobby's start
// signal starts a wireless game with every player's START marked.
#include <cstring>
#include <initializer_list>

#include "games/mira2/framework/flow/flow_common.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/entry/entry.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/psx/pad.h"
#include "shell/save/system_update.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_session.h"

namespace mira2 {

int32_t title_active = 0;
int32_t start_marks[3] = {};
uint8_t net_cycle_restart = 0;

int32_t net_session_state() { return net_session_active() != 0 ? net_lobby().lobby_state : 0; }

void start_marks_set_players(int32_t n) {
    const int32_t players = n < 0 ? 1 : n + 1 > 3 ? 3 : n + 1;
    for (int32_t p = 0; p < players; ++p) start_marks[p] = 1;
}

namespace {

constexpr uint16_t kPadStartButton = 0x0800, kPadSelectButton = 0x0100;
constexpr int32_t kPlayModeScene = 4;
constexpr int32_t kLobbyPlayers = 3;

// A game starts in slot 0 (wireless: every task of the last play gone and
// the game's words of a fresh start cleared first).
void wireless_start() {
    // The lobby's count of entrants: players 1 to n + 1 play.
    start_marks_set_players(net_lobby().lobby_result);
    for (const int16_t slot : {13, 1, 5, 6, 1, 9}) task_kill(slot);
    game_state.random = 0;
    game_state.wait_flag = 0;
    GameFlowWords& f = game_state.flow;
    stage_counters_clear();
    f.flow_word[0] = f.flow_word[1] = 0;
    std::memset(f.game_flags3, 0, sizeof f.game_flags3);
    WorldWords& w = game_state.world;
    w.plane_a = {};
    w.plane_b = {};
    w.scroll_vel_x = w.scroll_vel_y = w.bg_vel_x = w.bg_vel_y = 0;
    std::memset(game_state.players, 0, sizeof game_state.players);
    object_pools_clear();
    task_create(0, game_start);
    net_lobby_game_start_clear();
    scene_set_menu_lock(-1, 0);
}

void play_mode_take() {
    frame_state.end_of_play_request = 0;
    switch (play_mode_request) {
        case kPlayRequestNewGame:
        case kPlayRequestContinue:
            task_create(0, game_start);
            scene_set_menu_lock(-1, 0);
            break;
        case kPlayRequestWireless: net_start_lobby(kLobbyPlayers); break;
        default: scene_set_menu_lock(0, 0); break;
    }
    play_mode_request = kPlayRequestNone;
}

}  // namespace

void start_button_watcher() {
    shell_system_update();
    pad_read();
    scene_set_menu_lock(0, -1);
    for (int32_t pad = 0; pad < 4; ++pad) psx_pad_hold_until_release(kPadStartButton | kPadSelectButton, pad);
    wait_frame();
    for (;;) {
        wait_frame();
        GameFlowWords& f = game_state.flow;
        if (f.play_state != kPlayNone) continue;

        uint8_t bits = 0;
        int pressing = -1;
        for (int p = 0; p < 3; ++p) {
            const PadRecord& pad = game_state.sound_pads.player_pads[p];
            if ((pad.presses & kPadStartButton) == 0 || (pad.buttons & kPadSelectButton) != 0) continue;
            bits = static_cast<uint8_t>(bits | 0x80 >> p);
            if (pressing < 0) pressing = p;
        }

        bool taken = false;
        if (net_lobby_game_start() == 1) {
            wireless_start();
            taken = true;
        }
        if (play_mode_request != kPlayRequestNone) {
            play_mode_take();
            taken = true;
        }
        if (!taken && bits != 0 && f.start_block == 0) {
            if (title_active == 1) {
                start_marks[pressing] = 1;
                sound_cmd_240();
                scene_request(kPlayModeScene);
            } else {
                f.skip_opening = 1;
            }
        }
    }
}

}  // namespace mira2
