#include "games/mira2/shell/session_flow.h"

#include "games/mira2/shell/net_frame_trace.h"

#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/draw/draw.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_leave.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_notices.h"
#include "shell/wireless/net_receive_thread.h"
#include "shell/wireless/net_session.h"

namespace mira2 {
namespace {

// Roles of the system data.
constexpr int32_t kRoleNone = 0;
constexpr int32_t kRoleJoined = 1;
constexpr int32_t kRoleDeciding = 2;
constexpr int32_t kRoleOut = 3;
constexpr int32_t kRoleCutOff = 4;
constexpr int32_t kPlayers = kNetLobbyPlayers;
// More exchanges than this and the play recorder takes the local player's state.
constexpr int32_t kRecorderFrames = 119;

struct KeptCode {
    int32_t code = 0;
    int32_t frames = 0;
};

struct SessionFlow {
    KeptCode kept[kPlayers];
    int32_t previous_choice = -1;  // the choice window's last recorded item
};
SessionFlow g_flow;

CSystemData& system_data() {
    static SystemDataRef ref;
    return *ref;
}

bool wireless_game() { return system_data().playMode == 1; }
bool valid_player(int32_t n) { return n >= 0 && n < kPlayers; }
bool status_code(int32_t c) { return c >= kStatusJoin && c <= kStatusHalt; }

int32_t status_of(int32_t n) { return net_lobby().end_state[n]; }
// A player's status code; the pad layer reads it (10: its START is forced
// once) in the player's state word.
void set_status(int32_t n, int32_t code) {
    net_lobby().end_state[n] = code;
    if (n < kNetPadStates) net_pad_state[n] = code;
}
int32_t& wait_of(int32_t n) { return net_lobby().slot_state[n]; }

// The code a deciding player's step acts on.
int32_t deciding_code(int32_t i) {
    int32_t b = wireless_game() ? net_get_input(i) : net_get_error();
    if (b == 0 && !wireless_game()) b = session_choice_code(net_choice_window_choice());
    const KeptCode& k = g_flow.kept[i];
    if (net_session.leaving == 0 && k.frames > 0) b = k.code;
    return b;
}

// A halted player's check: false while someone keeps the halted ones waiting.
void settle_halted() {
    CSystemData& sd = system_data();
    bool waiting = false;
    for (int32_t j = 0; j < kPlayers; ++j) {
        const int32_t role = sd.playerState[j];
        if (role == kRoleJoined || role == kRoleDeciding) waiting = true;
        if (role == kRoleOut && status_of(j) != kStatusHalt) {
            set_status(j, kStatusQuit);
            wait_of(j) = kWaitSettled;
            waiting = true;
        }
    }
    if (waiting) return;
    for (int32_t j = 0; j < kPlayers; ++j)
        if (sd.playerState[j] == kRoleOut && status_of(j) == kStatusHalt) wait_of(j) = kWaitSettled;
}

// A fatal error of the session: written with the step's result, reported, the
// session closed for this console.
void end_failed_session(int32_t result) {
    CSystemData& sd = system_data();
    const int32_t local = sd.localPlayer;
    if (net_session.exchanged > kRecorderFrames) {
        PlayRecorderRef recorder;
        if (recorder->Recording()) recorder->NoteScore(local);
    }
    debug_printf("net: session step %d: player %d failed with 0x%08X\n", static_cast<int>(result), net_error.player,
                 static_cast<unsigned>(net_error.code));
    net_report_error(net_error.code);
    session_status_clear();
    for (KeptCode& k : g_flow.kept) k = KeptCode{};
    if (valid_player(local)) sd.playerState[local] = kRoleCutOff;
    net_session_end();
    net_error = NetError{};
    net_session.mode = 0;
}

}  // namespace

int32_t session_choice_code(int32_t item) {
    switch (item) {
    case 0: return kStatusJoin;
    case 1: return kStatusQuit;
    case 2: return kStatusHalt;
    default: return 0;
    }
}

void session_keep_code(int32_t n, int32_t code) {
    if (!valid_player(n) || !status_code(code)) return;
    g_flow.kept[n] = {code, kKeptCodeFrames};
}

int32_t session_kept_code(int32_t n) { return valid_player(n) ? g_flow.kept[n].code : 0; }

void session_flow_reset() { g_flow = SessionFlow{}; }

void session_status_clear() {
    for (int32_t n = 0; n < kPlayers; ++n) set_status(n, 0);
}

int32_t net_wait_players() {
    CSystemData& sd = system_data();
    const bool wireless = wireless_game();
    bool go_on = true;  // false: a player's step decided that the game goes on (0)
    for (int32_t i = 0; i < kPlayers; ++i) {
        int32_t& role = sd.playerState[i];
        if (role == kRoleNone || role == kRoleCutOff) continue;
        if (role == kRoleDeciding) {
            const int32_t b = deciding_code(i);
            if (b == kStatusQuit) {
                set_status(i, kStatusQuit);
                role = kRoleOut;
                for (int32_t j = 0; j < kPlayers; ++j) {
                    if (sd.playerState[j] == kRoleOut && status_of(j) == kStatusHalt) {
                        set_status(j, kStatusQuit);
                        wait_of(j) = kWaitSettled;
                    }
                }
                net_set_error_once(0);
                wait_of(i) = kWaitSettled;
                g_flow.kept[i] = KeptCode{};
                go_on = false;
            } else if (b == kStatusHalt) {
                set_status(i, kStatusHalt);
                role = kRoleOut;
                net_set_error_once(0);
                g_flow.kept[i] = KeptCode{};
            } else if (b == kStatusJoin || b == kStatusJoinAlt) {
                set_status(i, b);
                net_player_join(i);
                net_set_error_once(0);
                g_flow.kept[i] = KeptCode{};
                go_on = false;
            }
        } else if (wireless && role == kRoleJoined) {
            // A choice that came before this player's START check made it a
            // deciding player: kept for the frames that follow.
            const int32_t code = net_get_input(i);
            if (status_code(code)) session_keep_code(i, code);
        }
        if ((role == kRoleJoined || role == kRoleOut) && !(status_of(i) == kStatusHalt && wireless)) go_on = false;
        if (status_of(i) == kStatusHalt) settle_halted();
    }
    for (KeptCode& k : g_flow.kept)
        if (k.frames > 0 && --k.frames == 0) k.code = 0;
    if (!go_on) return 0;
    const int32_t local = sd.localPlayer;
    if (!valid_player(local)) return 0;
    if (sd.playerState[local] == kRoleDeciding ||
        (status_of(local) == kStatusHalt && wait_of(local) != kWaitSettled)) {
        psx_wait_frame();
        return 1;
    }
    return 0;
}

int32_t net_frame_step() {
    CSystemData& sd = system_data();
    NetSession& S = net_session;
    int32_t result = kSessionNone;
    bool broke = false;
    bool synced = false;  // this frame's exchange completed
    for (;;) {
        bool skip_wait = false;
        if (sd.playMode == 1) {
            if (S.suspended != 0) {
                result = kSessionFinished;
                skip_wait = S.leaving == 0;
            } else {
                if (S.phase == kPhaseLeaveWait) {
                    result = kSessionFinished;
                } else {
                    if (S.mode == 2) synced = net_sync_with_peer() == 1;
                    else if (S.mode == 3) synced = net_sync_with_next() == 1;
                    net_set_recv_interval(kRecvIntervalPlay);
                }
                // The connection's poll, the wireless switch and a pending
                // departure (net_session_checks records what it finds).
                if (!net_session_checks()) {
                    broke = true;
                    break;
                }
            }
            // Result 11 (the other console ended the session) ends the step
            // at once: with the session closed by the leave, another pass
            // would give 0 and the other console's end would be lost.
            if (net_sync_step() == 1) {
                result = kSessionLeft;
                break;
            }
        } else {
            net_clear_leave_words();
            result = kSessionNone;
        }
        bool waited = false;
        if (S.handshake != 1) {
            if (!skip_wait) waited = net_wait_players() == 1;
        } else {
            psx_wait_frame();
        }
        if (!waited && S.handshake != 1) break;
    }
    if (broke) {
        net_clear_leave_words();
        result = kSessionBroken;
    }
    if (S.suspended == 0 && net_error_is_fatal() == 1 && sd.playMode == 1) end_failed_session(result);
    if (result == kSessionLeft || result == kSessionBroken) ++shell_end_play_requests;
    net_frame_trace(synced && result == kSessionNone);
    return result;
}

// The choice window's step runs while the window opens too (it opens by its
// own step). Each item goes out once a question: 0 as 10, 1 as 12, and the
// third as 13 (halt), so that no choice leaves the local player deciding.
void net_status_step() {
    if (net_session.leaving != 0) return;
    const bool opening = net_choice_window_is_opening() != 0;
    if (!opening && net_choice_window_is_open() == 0 && net_choice_window_is_closing() == 0) return;
    if (opening) g_flow.previous_choice = -1;  // a new question
    scene_set_menu_lock(-1, 1);
    net_choice_window_update();
    const bool closing = net_choice_window_is_closing() != 0;
    if (closing) wallpaper_frame_reset();
    if (net_choice_window_is_open() == 0 || closing) {
        const int32_t choice = net_choice_window_choice();
        if (choice >= 0 && choice != g_flow.previous_choice) {
            net_set_error_once(static_cast<uint16_t>(session_choice_code(choice)));
            g_flow.previous_choice = choice;
        }
    }
}

}  // namespace mira2

// The module's form of the compose's status-window step: its three-player
// session step drives the shell's choice window.
void net_status_window_update() { mira2::net_status_step(); }
