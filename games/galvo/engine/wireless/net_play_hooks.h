// The module's forms of the wireless link layer's hooks (the shell's lobby
// library marks them replaceable): the per-player start, slot and join
// hooks the versus flow calls, the per-frame player-state step (the link
// monitor), the choice window's step (the notice check), the shared menu's
// input from the host's word, and the wireless option screen's set-up,
// update and level row. The leave handshake (net_sync_step), a player's
// quit (net_player_quit) and the slot query (net_player_slot_state) are the
// shell's own forms, which do what this module's do. Declared by the shell
// (shell/wireless/net_session.h, net_hooks.h, net_windows.h,
// lobby_option_panel.h); what the module keeps of its own is here.
#pragma once
#include <cstdint>

namespace galvo {

// Status codes of a player (the link record's end states).
constexpr int32_t kNetStatusJoin = 10, kNetStatusJoinB = 11, kNetStatusQuit = 12, kNetStatusHalt = 13;
// The exchange time-out's code, recorded for a lobby state of 4.
constexpr int32_t kNetExchangeTimeOut = int32_t(0x80410715u);

// The three held status values: while one is set and no leave is handled,
// the shared counter counts down each step and the value stands in for the
// player's exchanged word; at 0 both are cleared. Cleared by the local
// player's start.
extern uint16_t net_held_status[3];
extern uint16_t net_hold_counter;

// The peer (-1 none) whose departure the next link check compares with the
// local id.
extern int32_t net_pending_peer;
void net_pending_peer_set(int32_t id);

// 1 when no player slot waits: neither player 0 nor player 1 is still
// deciding (join state 2).
int32_t net_lobby_end_check();

// The choice window's item the notice check last saw (-1 none).
extern int32_t net_notice_last_state;

// Back to the start (no value held, no pending peer, nothing seen).
void net_play_hooks_reset();

}  // namespace galvo
