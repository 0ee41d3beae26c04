// The session bookkeeping of wireless play and the hooks through which the
// game and the shell see it: starting the lobby from the game, learning when
// the lobby has produced a game, the per-player end and slot states behind the
// game's status lines, the players' joins, quits and halts, the end of a
// session and the local settings put back afterwards. Everything runs on
// "user_main". The game's frame loop includes this header.
//
// (net_hooks.h declares net_session_active, net_session_end and
// net_restore_local_settings, which the shell's common code calls.)
#pragma once
#include <cstdint>

// ---- For the game ---------------------------------------------------------------------
// Opens the lobby scene for a game of n players.
void net_start_lobby(int32_t n);
// Once a frame: when the lobby has left a result, takes it: the player count
// of the wireless game that starts now, else 0.
int32_t net_game_frame();
int32_t net_play_mode();
int32_t net_local_player();
int32_t net_player_slot_state(int32_t n);
void net_player_slot_reset(int32_t n);
// Player n pressed START in this frame's record: it decides whether to go on.
void net_check_start(int32_t n);
void net_player_join(int32_t n);
// 1 when the local player quit (its leave has begun).
int32_t net_player_quit(int32_t n);
// The lobby's start flag (1: a wireless game begins now, -1: the lobby ended
// without one) and its clearing together with the lobby's result.
int32_t net_lobby_game_start();
void net_lobby_game_start_clear();
// The end states of players 0 and 1 (the game sets 12 before its leave).
void net_lobby_display_words_set(int32_t value);
// The end state of one player (0 to 2; others change nothing).
void net_player_end_state_set(int32_t n, int32_t value);
// Player n's end state: 10 or 11 joined by command, 12 quitting, 13 halted, 0 none.
int32_t net_player_end_state(int32_t n);

// ---- For the lobby scene ------------------------------------------------------------
void net_set_game_result(int32_t n);
void net_reset_players();
void net_lobby_leave();

// ---- For the shell ------------------------------------------------------------------
void net_network_down();
void net_take_quit();
void net_set_quit_player(int32_t n);
// 1 once after net_take_quit asked the game to lock the pause-menu button.
int32_t net_take_menu_lock_request();

// ---- Control records ---------------------------------------------------------------
// Code 16 sets peer n's control-only mark, 32 clears it.
void net_set_peer_control_only(int32_t code, int32_t n);
int32_t net_peer_left(int32_t n);

// The per-frame player-state step net_frame_sync runs: 1 when the local
// player holds the game's frame (one waiting frame was run).
int32_t net_player_states_step();
