// The module's forms of the per-player hooks: the start of a player who
// pressed START or confirm (no button is tested here: the versus flow calls
// it once it saw one), the slot's reset with the status code, the peer whose
// departure the link check compares, and the lobby's end check.
#include "games/galvo/engine/wireless/net_play_hooks.h"

#include "shell/save/system_data.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_notices.h"
#include "shell/wireless/net_peers.h"
#include "shell/wireless/net_session.h"

namespace galvo {

uint16_t net_held_status[3] = {};
uint16_t net_hold_counter = 0;
int32_t net_pending_peer = -1;
int32_t net_notice_last_state = -1;

namespace {
constexpr int32_t kPlayers = 3;
constexpr int32_t kJoinPlaying = 2;
constexpr int32_t kSlotFree = 3, kSlotInUse = 0;
constexpr int32_t kReceiveTaken = 16;

bool valid_player(int32_t n) { return n >= 0 && n < kPlayers; }
}  // namespace

void net_pending_peer_set(int32_t id) { net_pending_peer = id; }

int32_t net_lobby_end_check() {
    SystemDataRef sd;
    for (int32_t n = 0; n < 2; ++n)
        if (sd->playerState[n] == kJoinPlaying) return 0;
    return 1;
}

void net_play_hooks_reset() {
    for (uint16_t& h : net_held_status) h = 0;
    net_hold_counter = 0;
    net_pending_peer = -1;
    net_notice_last_state = -1;
}

}  // namespace galvo

void net_player_slot_reset(int32_t n) {
    if (!galvo::valid_player(n)) return;
    net_lobby().slot_state[n] = galvo::kSlotFree;
    net_lobby().end_state[n] = 0;
}

void net_check_start(int32_t n) {
    if (!galvo::valid_player(n)) return;
    net_set_error_once(0);
    SystemDataRef sd;
    sd->playerState[n] = galvo::kJoinPlaying;
    net_lobby().slot_state[n] = galvo::kSlotInUse;
    if (n != sd->localPlayer) return;
    // The choice window starts again from its opening, with nothing seen.
    net_status_window_open();
    galvo::net_notice_last_state = -1;
    for (uint16_t& h : galvo::net_held_status) h = 0;
    galvo::net_hold_counter = 0;
    for (int32_t i = 0; i < galvo::kPlayers; ++i) net_set_peer_control_only(galvo::kReceiveTaken, i);
}
