// The lockstep input exchange of a wireless game: every console advances its
// game by one frame only when it holds every player's record for that frame.
// Local input is stamped for the current frame plus the delay (7), so the
// exchange has seven frames to carry it; the first seven frames are neutral.
// Frame numbers are 8-bit and wrap after 255. All of it runs on "user_main".
#pragma once
#include <cstdint>

#include "shell/wireless/net_peers.h"

// Phases of the session.
constexpr int32_t kPhaseDown = 0;
constexpr int32_t kPhaseOpened = 10;
constexpr int32_t kPhaseRunning = 11;
constexpr int32_t kPhaseLeaveStart = 12;    // 12-15: the leave handshake (net_leave.h)
constexpr int32_t kPhaseLeaveSeen = 13;
constexpr int32_t kPhaseLeaveEnd = 14;
constexpr int32_t kPhaseLeaveWait = 15;

constexpr int32_t kNetInputDelay = 7;
constexpr int32_t kNetReplyPasses = 35000;  // passes of at least 200 microseconds
constexpr int32_t kNetExchangedCap = 120;
constexpr uint32_t kRecvIntervalLobby = 500;
constexpr uint32_t kRecvIntervalWaiting = 200;
constexpr uint32_t kRecvIntervalPlay = 15000;
constexpr int64_t kNetBlockTimeout = 5000000;  // microseconds

// Results of net_frame_sync.
constexpr int32_t kSyncNoGame = 0;
constexpr int32_t kSyncFrame = 1;
constexpr int32_t kSyncLeft = 11;
constexpr int32_t kSyncFailed = 12;

// The running game's lockstep block (the transport's words included).
struct NetSession {
    int32_t phase = 0;
    int32_t local_copy = 0;        // the local player number at net_session_init
    int32_t frame = 0;             // current frame F, 0-255
    int32_t send_frame = 0;        // the next frame whose records are to be sent
    int32_t records_per_pass = 1;
    int32_t queued = 0;            // a record was queued since the last completed exchange
    int32_t suspended = 0;         // while set, net_frame_sync skips the exchange and its checks
    int32_t first_pass = 0;        // the queues were just prefilled
    int32_t exchanged = 0;         // completed exchanges, up to 120
    int32_t mode = 0;              // 0 none, 2 pairwise, 3 ring
    int32_t delay = kNetInputDelay;
    int32_t leaving = 0;           // a player's leave is being handled
    int32_t handshake = 0;         // a player's 0x0EEE was seen
    int32_t pending[3] = {};       // a forced START of that player was applied during the handshake
    uint16_t command = 0;          // command word of the next control record
    uint16_t marker = 0;           // marker word of the next control record
    int32_t thread_running = 0;
    int32_t thread_id = -1;
    uint32_t recv_interval = kRecvIntervalLobby;
    int64_t block_timeout = kNetBlockTimeout;
    int16_t leave_count = 0;       // frame count-down of the leave handshake
    int32_t pair_local = 0;
    int32_t pair_partner = 0;
    int32_t rewind_frame = 0;
    int32_t reply_count = 0;
    int32_t ring_local = 0;
    int32_t ring_partner = 0;
    int32_t listen_socket = -1;
    int32_t connect_socket = -1;
    uint8_t local_mac[6] = {};
    // Recovery of a record lost to corrupted data (pairwise): the frame whose
    // record this console asked its partner to send again, -1 none.
    int32_t resend_wait = -1;
    int32_t corrupted = 0;         // corrupted units and blocks dropped
    int32_t leave_frames = 0;      // frames the handshake has stood in phase 12 or 13, or retried phase 15
    int32_t loading = 0;           // 1 while the game loads a stage (net_loading_begin/_end)
};
extern NetSession net_session;

// Once a frame: 0 no wireless game, 1 every player's input for the frame is
// present, 11 the leave handshake completed this frame, 12 the session failed
// and was ended.
int32_t net_frame_sync();

// Session opening: kind 1 one entrant (pairwise), kind 2 two entrants (ring).
void net_session_init(int32_t kind);
int32_t net_session_start();
void net_prefill_queues();

// The exchanges (one call completes frame F or fails): 1 done, 0 failed.
int32_t net_sync_with_peer();
int32_t net_sync_with_next();
// The record that goes to player n for frame f, or null.
const NetInputRecord* net_input_for_frame(int32_t n, int32_t f);

// The pad layer's side (net_hooks.h declares net_queue_packet, net_find_input,
// net_take_pending and net_mark_pending).
uint16_t net_peer_command(int32_t n);
uint16_t net_peer_marker(int32_t n);
void net_post_command(uint16_t word);
void net_post_marker(uint16_t word);
uint16_t net_get_command();
// Player n's received status word of the current frame: the command word of
// its control record (0 none, or for a player outside 0-3).
uint16_t net_get_input(int32_t n);
// The status word to send (the command word): a code is kept unless one is
// kept already; 0 clears the kept one.
void net_set_error_once(uint16_t code);
uint16_t net_get_marker();
void net_clear_command();
void net_clear_marker();

// The session's first failure.
void net_record_error(int32_t player, int32_t code);
int32_t net_error_is_fatal();
void net_clear_stored_error();

// The checks after an exchange (a negative ad hoc control status, the
// wireless switch, the stored error): false when the session failed.
bool net_session_checks();
// Clears `leaving`, `handshake` and `suspended`.
void net_clear_leave_words();

// The loading word around a game's stage load, so that a partner console
// waits: 1 from net_loading_begin to net_loading_end.
void net_loading_begin();
void net_loading_end();
int32_t net_loading();

// Sets or clears `handshake` (the pad layer reads it as net_mark_flag).
void net_set_handshake(int32_t value);
