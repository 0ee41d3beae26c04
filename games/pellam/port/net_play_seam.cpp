// Placeholder for the wireless play's frame entries: no wireless game runs.
#include "games/pellam/port/net_play_seam.h"

int32_t net_frame_sync() { return 0; }
void net_game_frame() {}
void net_start_lobby(int32_t) {}
void net_player_leave(int32_t) {}
void net_lobby_display_words_set(int32_t) {}
int32_t net_lobby_game_start() { return 0; }
void net_lobby_game_start_clear() {}
