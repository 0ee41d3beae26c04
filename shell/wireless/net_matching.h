// Matching of a host and its entrants in the lobby, and the move of every
// console to the game group: the matching library's start and stop, the
// member lists, the host's and the entrant's matching event handlers, the
// 14-byte start message and the 8-byte game-group name, the lobby scene's
// operations, and the connection ring of the game group.
//
// What another console sends (nicknames, the game-group name, start
// messages) is bounded before it is kept: a nickname is always terminated,
// and the group name and the start message count only when they come from
// the host the entrant asked to join.
#pragma once
#include <cstdint>

#include "shell/wireless/net_lobby_state.h"

constexpr int kNetStartMessageLength = 14;

// ---- Matching ----------------------------------------------------------------------
int32_t net_matching_init();
// Role 0 host, 1 entrant: 1 started, 0 on a failure or another role.
int32_t net_matching_start(int32_t role, int32_t max_players);
void net_matching_select(const uint8_t* mac);
void net_matching_select_with_data(const uint8_t* mac, int32_t n, const void* data);
void net_matching_cancel(const uint8_t* mac);
void net_matching_cancel_with_data(const uint8_t* mac, int32_t n, const void* data);
// net_hooks.h declares net_matching_stop.

// The handlers (run on the matching event thread).
void net_host_matching_event(int id, int event, const uint8_t* mac, int n, const void* data);
void net_entrant_matching_event(int id, int event, const uint8_t* mac, int n, const void* data);

// ---- Lists and lookups ---------------------------------------------------------------
void net_member_lists_reset();
// The member of this MAC, appended when new (null when its nickname cannot be
// had or the pool is full).
NetMember* net_member_find_or_add(NetMemberList* list, const uint8_t* mac);
// Its position in the list before removal, or -1.
int32_t net_member_remove(NetMemberList* list, const uint8_t* mac);
// The n-th member in `state` (-1: any), or null.
NetMember* net_found_at(int32_t n, int32_t state);
NetMember* net_joined_at(int32_t n, int32_t state);
int32_t net_found_count(int32_t state);
int32_t net_joined_count(int32_t state);
// The ring 0 -> 1 -> 2 -> 0 from the local player; -1 for another number.
int32_t net_prev_player();
int32_t net_next_player();
// Their MAC addresses, null when unknown.
const uint8_t* net_prev_player_mac();
const uint8_t* net_next_player_mac();

// The 8 upper-case hexadecimal characters (no terminator) of the game group
// of a host's MAC address.
void net_game_group_name(const uint8_t* mac, char out[kNetGroupLength]);
// The lobby group "KAS<title index>A", zero-padded to 8 bytes.
void net_lobby_group_name(int32_t title_index, char out[kNetGroupLength]);

// ---- Host and entrant steps --------------------------------------------------------
void net_host_accept(int32_t n);
void net_host_refuse(int32_t n);
void net_cancel_unjoined();
void net_drop_everyone();
void net_host_send_start(int32_t i);
void net_entrant_request(int32_t n);
// 1 when the pending host timed out (the request is withdrawn).
int32_t net_check_host_timeouts();

// ---- The lobby scene's operations -------------------------------------------------
// 1 when the network libraries started (net_init), else 0.
int32_t net_lobby_init();
void net_set_lobby_role(int32_t role);
int32_t net_lobby_open();
void net_lobby_close();
int32_t net_lobby_max_players();
const char* net_host_name(int32_t n);
void net_request_join(int32_t n);
void net_cancel_join();
int32_t net_request_state();
int32_t net_check_hosts();
int32_t net_take_assignment();
const char* net_requester_name();
const char* net_joined_name(int32_t n);
void net_accept_request();
void net_refuse_request();
void net_cancel_unjoined_all();
void net_drop_everyone_all();
int32_t net_take_member_change();
int32_t net_take_left_member();
void net_host_start_game();
// The game group joined and the ring connected: the entrants' player count,
// or 0 on a failure.
int32_t net_host_connect_game();
int32_t net_entrant_connect_game();
