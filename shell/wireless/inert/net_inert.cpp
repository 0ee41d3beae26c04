// The wireless entry points of a module without wireless play: no wireless
// game ever runs, so every query answers "none" and every call does nothing.
// The words exist and stay 0.
#include "shell/graphics/scenes/scene_table.h"
#include "shell/shell_reset.h"
#include "shell/wireless/net_hooks.h"

int32_t net_exchange_words[kNetExchangeWords] = {};
int32_t net_pad_state[kNetPadStates] = {};
int32_t net_hold_flag = 0;
int32_t net_mark_flag = 0;

int32_t net_session_active() { return 0; }
void net_update_hook() {}
void net_game_finish() {}
void net_session_end() {}
void net_matching_stop() {}
void net_adhoc_disconnect() {}
void net_restore_local_settings() {}

uint16_t net_get_error() { return 0; }
uint16_t net_get_status2() { return 0; }
void net_clear_error() {}
void net_clear_status() {}

void net_queue_packet(const NetInputRecord*) {}
const NetInputRecord* net_find_input(int32_t) { return nullptr; }
int32_t net_take_pending(int32_t) { return 0; }
void net_mark_pending(int32_t) {}

void net_status_window_draw() {}
void net_status_window_update() {}
void net_notice_window_draw() {}
void net_notice_window_update() {}

void net_session_block_reset() {}
void net_lobby_reset() {}
void net_notices_reset() {}
void lobby_scene_reset() {}

// No lobby scene: scene 9 opens nothing.
CScene* scene_make_lobby(int32_t) { return nullptr; }
