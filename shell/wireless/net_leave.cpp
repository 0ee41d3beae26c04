// The leave handshake.
#include "shell/wireless/net_leave.h"

#include "shell/platform/debug_print.h"
#include "shell/platform/draw/draw.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_session.h"

namespace {

constexpr int32_t kPlayers = 3;
constexpr int16_t kEndMarkerFrames = 3;
constexpr int16_t kLeaveWaitFrames = 100;
constexpr int32_t kControlOnlyOn = 16;
constexpr int32_t kControlOnlyOff = 32;

NetSession& S = net_session;

int32_t local_player() {
    SystemDataRef data;
    return data->localPlayer;
}

bool leaving(int32_t i) { return net_peers[i].state == kPeerLeaving; }
bool present(int32_t i, int32_t local) { return i == local || net_peers[i].state != kPeerFree; }

void clear_end_states() {
    for (int32_t& e : net_lobby().end_state) e = 0;
}

// Closes every finished remote player and lets it receive every record again;
// true when that ended the session.
bool close_finished(int32_t local) {
    bool ended = false;
    for (int32_t i = 0; i < kPlayers; ++i) {
        if (i == local || net_peers[i].finished == 0) continue;
        if (net_peer_gone(i) == 1) ended = true;
        net_set_peer_control_only(kControlOnlyOff, i);
    }
    return ended;
}

// Phases 12 and 13 wait for the other consoles' markers; a console that never
// answers (it did not see the leave, or it is gone while the exchange beneath
// still completes frames) ends the handshake as a time-out of the players
// still awaited.
void handshake_time_out(int32_t local) {
    int32_t who = local;
    for (int32_t i = 0; i < kPlayers; ++i)
        if (i != local && net_peers[i].state != kPeerFree) {
            who = i;
            break;
        }
    net_record_error(who, kNetTimedOut);
}

}  // namespace

void net_player_leave(int32_t n) {
    if (n < 0 || n >= kNetPeers) return;
    const int32_t local = local_player();
    if (n != local && net_peers[n].state == kPeerFree) return;
    net_peers[n].state = kPeerLeaving;
    if (n == local) {
        for (int32_t i = 0; i < kPlayers; ++i) net_set_peer_control_only(kControlOnlyOn, i);
    } else {
        net_set_peer_control_only(kControlOnlyOn, n);
    }
    S.phase = kPhaseLeaveStart;
    S.leaving = 1;
}

int32_t net_sync_step() {
    const int32_t local = local_player();
    for (int32_t i = 0; i < kPlayers; ++i) {
        if (!present(i, local)) continue;
        if (net_peer_marker(i) == kMarkerLeave) {
            net_set_handshake(1);
            S.records_per_pass = 1;
        }
    }
    const bool local_leaves = local >= 0 && local < kNetPeers && leaving(local);

    switch (S.phase) {
    case kPhaseLeaveStart: {
        if (local_leaves) net_post_marker(kMarkerLeave);
        bool all = true;
        for (int32_t i = 0; i < kPlayers; ++i)
            if (leaving(i) && net_peer_marker(i) != kMarkerLeave) all = false;
        if (all) S.phase = kPhaseLeaveSeen;
        break;
    }
    case kPhaseLeaveSeen: {
        net_post_marker(net_marker_seen(local));
        bool all = true;
        for (int32_t i = 0; i < kPlayers; ++i) {
            if (i == local || net_peers[i].state == kPeerFree || net_peers[i].finished != 0) continue;
            if (local_leaves) {
                if (net_peer_marker(i) != net_marker_seen(i)) all = false;
            } else if (leaving(i) && net_peer_marker(i) != kMarkerEnd) {
                all = false;
            }
        }
        if (all) {
            S.phase = kPhaseLeaveEnd;
            if (local_leaves) S.leave_count = kEndMarkerFrames;
        }
        break;
    }
    case kPhaseLeaveEnd:
        if (local_leaves) {
            net_post_marker(kMarkerEnd);
            if (--S.leave_count > 0) break;
            for (int32_t i = 0; i < kPlayers; ++i)
                if (i != local && net_peers[i].state != kPeerFree) net_peers[i].finished = 1;
        }
        S.leave_count = kLeaveWaitFrames;
        S.phase = kPhaseLeaveWait;
        break;
    case kPhaseLeaveWait:
        if (S.leave_count > 0) --S.leave_count;
        if (S.leave_count > 0) break;
        if (local_leaves) {
            if (!close_finished(local)) break;  // tried again at the next call
            net_peers[local].state = kPeerFree;
            clear_end_states();
            S.leaving = 0;
            net_set_handshake(0);
            S.records_per_pass = 2;
            S.leave_frames = 0;
            debug_printf("net: the leave handshake is done, the session has ended\n");
            return 1;
        } else {
            bool gone = true;
            for (int32_t i = 0; i < kPlayers; ++i)
                if (i != local && leaving(i) && net_peers[i].finished == 0) gone = false;
            if (!gone) break;  // looked at again at the next call
            const bool ended = close_finished(local);
            S.leaving = 0;
            net_set_handshake(0);
            S.records_per_pass = 2;
            S.leave_frames = 0;
            if (ended) {
                debug_printf("net: the leave handshake is done, the session has ended\n");
                return 1;
            }
            if (S.mode == 3) {
                S.delay = kNetInputDelay;
                S.mode = 2;
                S.phase = kPhaseRunning;
                net_prefill_queues();
            }
        }
        break;
    default:
        break;
    }

    // Phases 12 and 13, and a handshake another console began, wait for
    // answers, and phase 15 past its wait tries its closes again: each gives
    // up after a fixed number of frames. A close that keeps failing is this
    // console's own failure, so the session then fails as a local time-out.
    const bool retrying = S.phase == kPhaseLeaveWait && S.leave_count == 0;
    const bool waiting = S.phase == kPhaseLeaveStart || S.phase == kPhaseLeaveSeen ||
                         (S.handshake != 0 && S.phase == kPhaseRunning) || retrying;
    if (!waiting) {
        S.leave_frames = 0;
    } else if (++S.leave_frames > kLeaveHandshakeFrames) {
        S.leave_frames = 0;
        if (retrying) net_record_error(local, kNetTimedOut);
        else handshake_time_out(local);
    }
    return 0;
}

void net_leave_game() {
    SystemDataRef data;
    for (int32_t i = 0; i < kPlayers; ++i) net_player_leave(i);
    bool by_check = false;
    while (S.handshake != 0 || S.leaving != 0) {
        if (S.leaving != 0) psx_wait_frame();
        if (data->playMode == 1) {
            // Phase 15 exchanges nothing more, but its checks still run.
            if (S.phase != kPhaseLeaveWait) {
                if (S.mode == 2)
                    net_sync_with_peer();
                else if (S.mode == 3)
                    net_sync_with_next();
            }
            if (!net_session_checks()) {
                by_check = true;
                break;
            }
            net_sync_step();
        } else {
            // No game runs: nothing is left to agree on (the handshake word
            // too, or the loop would never end).
            S.leaving = 0;
            net_set_handshake(0);
        }
    }
    if (by_check) net_clear_leave_words();
    const int32_t local = data->localPlayer;
    if (net_error_is_fatal() == 1 && data->playMode == 1) {
        if (S.exchanged >= kNetExchangedCap) {
            PlayRecorderRef recorder;
            if (recorder->Recording()) recorder->NoteScore(local);
        }
        clear_end_states();
        if (local >= 0 && local < kPlayerCount) data->playerState[local] = 4;
        net_session_end();
        net_clear_stored_error();
        S.mode = 0;
    }
}

// The common code's name of the end-of-play leave.
void net_game_finish() { net_leave_game(); }
