// The wireless play's per-frame entries the frame loop calls, beyond what
// shell/wireless/net_hooks.h has today: the lockstep frame exchange, the
// lobby's per-frame step and its game-start flag, the lobby start and a
// player's leave. net_play_seam.cpp holds them (no wireless game ever runs)
// until the wireless play's units land.
#pragma once
#include <cstdint>

// The frame exchange; 0 while no wireless game runs.
int32_t net_frame_sync();
void net_game_frame();
// Opens the wireless lobby (2 = PELLAM's kind of game).
void net_start_lobby(int32_t kind);
void net_player_leave(int32_t player);
// The lobby state's two display words.
void net_lobby_display_words_set(int32_t value);
// The lobby state's start flag (1: a wireless game begins now) and its
// companion, cleared together.
int32_t net_lobby_game_start();
void net_lobby_game_start_clear();
