// The wireless play's entry points and words that the shell's common code
// calls and reads. The lobby library defines them for the modules with
// wireless play; the inert library defines them for the others, where no
// wireless game ever runs.
#pragma once
#include <cstdint>

// The unit of the input exchange (6 bytes, little-endian).
struct NetInputRecord {
    int16_t wordA;   // pad record: the pad's button word (0xFFFF no input); control record: command
    int16_t wordB;   // pad record: the held-button word; control record: marker
    uint8_t frame;   // frame number 0-255
    uint8_t kind;    // 0 input, 1 forced START, 16 status report
};
static_assert(sizeof(NetInputRecord) == 6);

constexpr int kNetExchangeWords = 3;
constexpr int kNetPads = 2;
// The per-player state words: one for each of up to three players (the
// shell's pad conversion reads the first two; a three-player module's pad
// layer reads the third).
constexpr int kNetPadStates = 3;
constexpr int32_t kNetForcedStart = 10;  // per-pad state word: report START alone for one frame

// 1 while a wireless game runs (the system data's playMode is 1).
int32_t net_session_active();
// Per-update hook of the wireless play; the system update calls it first.
void net_update_hook();
// Finishes a wireless game with the peer at the end-of-play point.
void net_game_finish();
// Ends the wireless play (playMode 1 -> 2, connections closed, errors cleared).
void net_session_end();
void net_matching_stop();
void net_adhoc_disconnect();
// Puts the local player's options back after a wireless game.
void net_restore_local_settings();

// The two network status values (0 = none); the first reported in a frame wins.
uint16_t net_get_error();
uint16_t net_get_status2();
void net_clear_error();
void net_clear_status();

void net_queue_packet(const NetInputRecord* record);
// That pad's received record for the current frame, or null.
const NetInputRecord* net_find_input(int32_t pad);
int32_t net_take_pending(int32_t pad);
void net_mark_pending(int32_t pad);

void net_status_window_draw();
void net_status_window_update();
void net_notice_window_draw();
void net_notice_window_update();

// Words of the wireless play's state: the three exchange words (cleared on
// every system update), the per-pad state words read and cleared by the pad
// conversion (one for each player), the hold flag (keeps a forced START) and the mark flag (a
// received forced START marks the pad pending).
extern int32_t net_exchange_words[kNetExchangeWords];
extern int32_t net_pad_state[kNetPadStates];
extern int32_t net_hold_flag;
extern int32_t net_mark_flag;
