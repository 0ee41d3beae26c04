/*
 * Carries a wireless game from the lobby request to the shutdown of the network, with its state
 * shared between the lobby record, the system data, the session record and the peers. The lobby
 * scene stores its result, and the game's frame call takes it once and switches the receive
 * interval for play. From then on START makes a player deciding, and the player-state step turns
 * that player's command into end and slot states. A quit is carried out separately, after the step
 * has set the end state, and the local player's quit is then picked up to request a save.
 */
#include "shell/wireless/net_session.h"

#include "shell/graphics/option_menu.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/controller.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/settings_store.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"
#include "shell/save/system_update.h"
#include "shell/wireless/net_adhoc.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_leave.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_matching.h"
#include "shell/wireless/net_notices.h"
#include "shell/wireless/net_peers.h"
#include "shell/wireless/net_receive_thread.h"

namespace {

// End states.
constexpr int32_t kEndJoinA = 10;
constexpr int32_t kEndJoinB = 11;
constexpr int32_t kEndQuit = 12;
constexpr int32_t kEndHalt = 13;
// Player states of the system data.
constexpr int32_t kPlayerJoined = 1;
constexpr int32_t kPlayerDeciding = 2;
constexpr int32_t kPlayerOut = 3;
constexpr int32_t kPlayerGone = 4;
// Slot states.
constexpr int32_t kSlotDeciding = 0;
constexpr int32_t kSlotOut = 2;
constexpr int32_t kSlotFree = 3;
// The START bit of a pad record's word A (active low: clear while pressed).
constexpr int16_t kStartBit = 0x0008;

CSystemData& system_data() {
    static SystemDataRef ref;  // the session layer's reference for the program's life
    return *ref;
}

bool valid_player(int32_t n) { return n >= 0 && n < kNetLobbyPlayers; }

bool wireless_game() { return system_data().playMode == 1; }

// The key configuration's direction mode for a player: the stick's own bits
// when the display is rotated and the player's rotated-stick option is on.
void select_directions_for(int32_t player) {
    const int32_t mode = system_data().GetDisplayMode() == 2 && settings_stick_option(player) == 1 ? 1 : 0;
    key_config_select_directions(mode);
}

// Outside a wireless game: the pending command, else the status window's
// chosen item (0 join, 1 quit, 2 halt).
int32_t local_command() {
    // A pending command wins over the window. Without one, only results 0 to 2 are used as an
    // index into the command table; anything else reads as 0, no command.
    if (const int32_t c = net_get_command()) return c;
    const CLobbyStatusWindow& w = net_status_window();
    if (!w.HasResult() || w.result < 0 || w.result > 2) return 0;
    return kNetStatusCommands[w.result];
}

}  // namespace

// ---- For the game ---------------------------------------------------------------------

void net_start_lobby(int32_t n) {
    NetLobbyState& L = net_lobby();
    L.lobby_state = kLobbyRequested;
    L.game_start = 0;
    L.requested_players = n;
    L.shared_flag = 0;
    // Clears what an earlier game left behind, so that an old quit or halt cannot act on the new
    // players.
    for (int i = 0; i < kNetLobbyPlayers; ++i) {
        L.end_state[i] = 0;
        L.slot_state[i] = kSlotFree;
    }
    scene_request(kSceneLobby);
    net_member_lists_reset();
    net_set_recv_interval(kRecvIntervalLobby);
}

int32_t net_game_frame() {
    loading_screen_end();
    NetLobbyState& L = net_lobby();
    if (L.lobby_state != kLobbyResult) return 0;
    // Moving the state on makes the result count once: later frames return 0 at the test above
    // until a new result is set.
    L.lobby_state = kLobbyTaken;
    if (L.lobby_result <= 0) {
        // The return value is 0 here just as it is when no result is waiting; the -1 in game_start
        // is what tells the two apart.
        L.game_start = -1;
        debug_printf("net: game start -1\n");
        return 0;
    }
    L.game_start = 1;
    debug_printf("net: game start 1, %d entrants, session number %04X, local player %d\n", L.lobby_result,
                 L.received_session_number, net_local_player());
    {
        PlayRecorderRef recorder;
        recorder->ResumeClock();
    }
    net_set_recv_interval(kRecvIntervalPlay);
    return L.lobby_result;
}

int32_t net_session_active() { return wireless_game() ? 1 : 0; }
int32_t net_play_mode() { return system_data().playMode; }
int32_t net_local_player() { return system_data().localPlayer; }

int32_t net_player_slot_state(int32_t n) { return valid_player(n) ? net_lobby().slot_state[n] : 0; }

SHELL_REPLACEABLE void net_player_slot_reset(int32_t n) {
    if (valid_player(n)) net_lobby().slot_state[n] = kSlotFree;
}

SHELL_REPLACEABLE void net_check_start(int32_t n) {
    if (!valid_player(n)) return;
    const NetInputRecord* r = net_find_input(n);
    if (r == nullptr) return;
    // START shows as a pad record whose word A has the START bit clear (the
    // word is active low; a forced START is 0xFFF7). A control record's word
    // A is a command, not buttons.
    if (r->kind == kRecordControl || (r->wordA & kStartBit) != 0) return;
    CSystemData& sd = system_data();
    sd.playerState[n] = kPlayerDeciding;
    net_lobby().slot_state[n] = kSlotDeciding;
    // The window opens only on the console of the player who pressed START. The control-only marks
    // set with it last until net_player_join clears them or a code 32 does.
    if (n == sd.localPlayer) {
        net_status_window_open();
        for (int i = 0; i < kNetLobbyPlayers; ++i) net_peers[i].control_only = 1;
    }
}

void net_player_join(int32_t n) {
    if (!valid_player(n)) return;
    CSystemData& sd = system_data();
    sd.playerState[n] = kPlayerJoined;
    // Undoes the marks net_check_start set when the local player began to decide. A peer that is
    // leaving keeps its mark.
    if (n == sd.localPlayer) {
        for (int i = 0; i < kNetLobbyPlayers; ++i)
            if (net_peers[i].state != kPeerLeaving) net_peers[i].control_only = 0;
    }
}

int32_t net_player_quit(int32_t n) {
    if (!valid_player(n)) return 0;
    NetLobbyState& L = net_lobby();
    // Acts only after the end state has become 12 and only in a wireless game, so calling it for a
    // player who has not quit changes nothing.
    if (L.end_state[n] != kEndQuit || !wireless_game()) return 0;
    net_player_leave(n);
    CSystemData& sd = system_data();
    if (n == sd.localPlayer) {
        // Left for net_take_quit, which requests the save and the menu lock.
        L.quit_player = n;
        sd.playerState[n] = kPlayerOut;
        return 1;
    }
    // A remote player is finished here: the player-state step skips this state, and the cleared
    // end state makes the next call return at the first test.
    sd.playerState[n] = kPlayerGone;
    L.end_state[n] = 0;
    return 0;
}

int32_t net_lobby_game_start() { return net_lobby().game_start; }

void net_lobby_game_start_clear() {
    net_lobby().game_start = 0;
    net_lobby().lobby_result = 0;
}

void net_lobby_display_words_set(int32_t value) {
    net_lobby().end_state[0] = value;
    net_lobby().end_state[1] = value;
}

void net_player_end_state_set(int32_t n, int32_t value) {
    if (valid_player(n)) net_lobby().end_state[n] = value;
}

int32_t net_player_end_state(int32_t n) { return valid_player(n) ? net_lobby().end_state[n] : 0; }

// ---- For the lobby scene ------------------------------------------------------------

void net_set_game_result(int32_t n) {
    // Stored together with the state that net_game_frame waits for; that function reads the count
    // as soon as it sees the state.
    net_lobby().lobby_result = n;
    net_lobby().lobby_state = kLobbyResult;
}

void net_reset_players() {
    NetLobbyState& L = net_lobby();
    for (int i = 0; i < kNetLobbyPlayers; ++i) {
        L.end_state[i] = 0;
        L.slot_state[i] = kSlotFree;
    }
    net_session_end();
}

void net_lobby_leave() { net_restore_local_settings(); }

// ---- For the shell ------------------------------------------------------------------

void net_session_end() {
    CSystemData& sd = system_data();
    // Only a running wireless game changes to play mode 2, after which net_session_active returns
    // 0. The teardown below runs in every case, so the call also serves a lobby that never led to
    // a game.
    if (sd.playMode == 1) {
        sd.playMode = 2;
        debug_printf("net: the wireless game has ended, play mode 2\n");
    }
    net_session.leaving = 0;
    net_set_handshake(0);
    // The connections are closed while the network is still up; net_network_down then disconnects
    // and terminates it, and the peer records are reset last.
    net_close_all();
    net_network_down();
    net_peers_reset();
    net_clear_stored_error();
}

void net_network_down() {
    net_session.mode = 0;
    net_adhocctl_disconnect();
    net_term();
    net_session.phase = kPhaseDown;
}

SHELL_REPLACEABLE void net_restore_local_settings() {
    // Without an option menu there is nothing to put back, but the copy mark and the end states
    // are still cleared below.
    if (COptionMenu* menu = get_option_menu()) {
        menu->CommitUnlocks2();
        menu->Restore();
        menu->StoreOptions2();
        destroy_option_menu();
        // Chosen after the restore, for player 0, because the choice depends on the display mode
        // and the stick option.
        select_directions_for(0);
        debug_printf("net: the local settings are back, game level %d\n", settings_game_level());
    }
    net_session.local_copy = 0;
    for (int32_t& e : net_lobby().end_state) e = 0;
}

void net_take_quit() {
    NetLobbyState& L = net_lobby();
    // Matches only after the local player's quit. Resetting the number to -1 makes one quit lead
    // to one save request and one menu lock request.
    if (L.quit_player != system_data().localPlayer) return;
    L.quit_player = -1;
    L.menu_lock_request = 1;
    shell_request_save();
}

void net_set_quit_player(int32_t n) { net_lobby().quit_player = n; }

int32_t net_take_menu_lock_request() {
    NetLobbyState& L = net_lobby();
    const int32_t r = L.menu_lock_request;
    // Reading clears the request, so a second call returns 0 until another quit is taken.
    L.menu_lock_request = 0;
    return r;
}

// ---- Control records ---------------------------------------------------------------

void net_set_peer_control_only(int32_t code, int32_t n) {
    if (n < 0 || n >= kNetPeers) return;
    // Codes other than 16 and 32 leave the mark as it is.
    if (code == 16) net_peers[n].control_only = 1;
    else if (code == 32) net_peers[n].control_only = 0;
}

int32_t net_peer_left(int32_t n) { return n >= 0 && n < kNetPeers && net_peers[n].state == kPeerLeaving ? 1 : 0; }

// ---- The player-state step -------------------------------------------------------

SHELL_REPLACEABLE int32_t net_player_states_step() {
    CSystemData& sd = system_data();
    NetLobbyState& L = net_lobby();
    const bool wireless = wireless_game();
    bool go_on = true;  // false: the step returns 0
    for (int i = 0; i < kNetLobbyPlayers; ++i) {
        // Players in state 0 or already gone have no say in whether the game waits.
        if (sd.playerState[i] == 0 || sd.playerState[i] == kPlayerGone) continue;
        if (sd.playerState[i] == kPlayerDeciding) {
            const int32_t command = wireless ? net_peer_command(i) : local_command();
            switch (command) {
                case kEndQuit:
                    L.end_state[i] = kEndQuit;
                    sd.playerState[i] = kPlayerOut;
                    // A quit also releases those who halted earlier: with player 0 halted (13) and
                    // player 1 quitting, player 0's end state becomes 12 and its slot goes out
                    // too.
                    for (int j = 0; j < kNetLobbyPlayers; ++j) {
                        if (sd.playerState[j] == kPlayerOut && L.end_state[j] == kEndHalt) {
                            L.end_state[j] = kEndQuit;
                            L.slot_state[j] = kSlotOut;
                        }
                    }
                    L.slot_state[i] = kSlotOut;
                    go_on = false;
                    break;
                case kEndHalt:
                    L.end_state[i] = kEndHalt;
                    sd.playerState[i] = kPlayerOut;
                    break;
                case kEndJoinA:
                case kEndJoinB:
                    L.end_state[i] = command;
                    net_player_join(i);
                    go_on = false;
                    break;
                default:
                    break;
            }
        }
        // Judged after the command, so a player who halted in this very frame already counts as
        // halted. Outside a wireless game a halt does not hold the frame.
        if (sd.playerState[i] != kPlayerDeciding && !(L.end_state[i] == kEndHalt && wireless)) go_on = false;
        // A halt stays open while another player is joined or deciding. If someone is out for a
        // reason other than a halt, this halt becomes a quit; if those out have all halted and
        // nobody is left to play, their slots go out together.
        if (L.end_state[i] == kEndHalt) {
            bool all_halted = true;
            for (int j = 0; j < kNetLobbyPlayers; ++j) {
                if (sd.playerState[j] == kPlayerJoined || sd.playerState[j] == kPlayerDeciding) all_halted = false;
                if (sd.playerState[j] == kPlayerOut && L.end_state[j] != kEndHalt) {
                    L.end_state[i] = kEndQuit;
                    L.slot_state[i] = kSlotOut;
                    all_halted = false;
                }
            }
            if (all_halted) {
                for (int j = 0; j < kNetLobbyPlayers; ++j)
                    if (sd.playerState[j] == kPlayerOut && L.end_state[j] == kEndHalt) L.slot_state[j] = kSlotOut;
            }
        }
    }
    if (!go_on) return 0;
    const int32_t local = sd.localPlayer;
    if (!valid_player(local)) return 0;
    // The local player holds the frame while deciding, or while halted with the slot not yet out.
    // Once the slots go out after a common halt, the step returns 0 and the game can continue.
    if (sd.playerState[local] == kPlayerDeciding || (L.end_state[local] == kEndHalt && L.slot_state[local] != kSlotOut)) {
        psx_wait_frame();
        return 1;
    }
    return 0;
}
