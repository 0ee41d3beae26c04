// The lockstep input exchange: the session block, frame stamping, prefill,
// the pairwise and ring exchanges, the per-frame entry and the pad layer's
// side of it.
#include "shell/wireless/net_input_sync.h"

#include "console/kernel/kernel.h"
#include "console/net/identity.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/draw/draw.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"
#include "shell/wireless/net_adhoc.h"
#include "shell/wireless/net_blocks.h"
#include "shell/wireless/net_leave.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_matching.h"
#include "shell/wireless/net_notices.h"
#include "shell/wireless/net_receive_thread.h"
#include "shell/wireless/net_session.h"

// Carries a wireless game forward one frame at a time. Records from the pad layer wait in two send
// queues (pad and control), stamped a few frames ahead. An exchange picks one record per frame for
// its partner, sends it and copies the local one into the local receive ring, while the received
// bytes are walked into the other players' rings. A frame completes when each ring that counts
// holds a record for it. net_session_init, then net_session_start, must run before the per-frame
// net_frame_sync, which chooses the exchange by mode, checks for failures, steps the leave
// handshake and ends the session on a fatal error.
NetSession net_session;
// The pad layer's name for `handshake`: a forced START received while it is
// set marks that player pending.
int32_t net_mark_flag = 0;

namespace {

// The reply count-down loses one per pass, so 35000 passes of 200 microseconds make a silent
// partner time out after 7 seconds at the earliest.
constexpr uint32_t kPassSleepUs = 200;
// The button word -1 is 0xFFFF, which stands for no input; the frame is filled in by whoever
// copies this record.
constexpr NetInputRecord kNeutral = {-1, 0, 0, kRecordPad};

NetSession& S = net_session;

SystemDataRef& system_data() {
    static SystemDataRef data;
    return data;
}
int32_t local_player() { return system_data()->localPlayer; }

// Adding 255 is a step back by one modulo 256, so frame 0 gives 255 and the sum stays
// non-negative.
int32_t prev_frame(int32_t f) { return (f + 255) & 0xFF; }
// How far frame b lies after frame a (0-255).
int32_t frames_after(int32_t a, int32_t b) { return (b - a) & 0xFF; }
bool valid_player(int32_t n) { return n >= 0 && n < kNetPeers; }

// Slot 0 holds the record pushed last. The count is not looked at, so the ring must have been
// prefilled for the frame to mean anything.
int32_t newest_frame(const NetRecordRing& ring) { return ring.slots[0].frame; }

// The send of the built units, with a time-out: a partner that takes nothing
// (alive but not reading) does not hold the game for ever.
int32_t send_built(int32_t socket) {
    uint64_t start = console::now_us();
    for (;;) {
        // 0 means the units are not all out yet and the loop tries again; another value, count or
        // error, goes back to the caller.
        const int32_t r = net_send_pending(socket);
        if (r != 0) return r;
        if (static_cast<int64_t>(console::now_us() - start) > S.block_timeout) return kNetTimedOut;
    }
}

// What one receive walk saw of one player.
struct Walk {
    int32_t player;
    bool loss = false;      // a unit was corrupted, or a record came after a gap
    bool recover = false;   // pairwise: an old record may ask for a resend
    bool rewound = false;   // a repeated record moved the send frame back
};

// Called by net_units_take for each record of player's buffer. With frame 10 as the newest, 11 is
// stored, 13 is reported as a loss and not stored, and 10 again is a repeat that may move the send
// frame back. Records enter the ring strictly in frame order, which newest_frame and
// net_next_frame depend on.
void take_record(int32_t player, const NetInputRecord& r, void* context) {
    Walk& w = *static_cast<Walk*>(context);
    NetPeer& peer = net_peers[player];
    NetRecordRing& ring = net_recv_rings[player];
    const int32_t newest = newest_frame(ring);
    if (r.frame == net_next_frame(newest)) {
        net_ring_push(&ring, r);
        // After the end marker the player sends nothing more that is waited for: net_find_input
        // answers each later frame with the newest record of this ring.
        if (r.kind == kRecordControl && static_cast<uint16_t>(r.wordB) == kMarkerEnd) peer.finished = 1;
        peer.repeat_seen = 0;
        if (S.resend_wait == r.frame) S.resend_wait = -1;
        return;
    }
    // Both distances are taken modulo 256, so the wrap needs no special case: with newest 254 and
    // a received frame 1, ahead is 3 and back is 253.
    const int32_t back = frames_after(r.frame, newest);
    const int32_t ahead = frames_after(newest, r.frame);
    if (ahead >= 2 && ahead <= kNetRingSlots) {
        w.loss = true;  // beyond the next frame: one went missing
        return;
    }
    // A repeat of the newest record; in a pairwise game also an older record
    // still in the ring, which the partner sends again after it lost one of
    // ours. While this console waits for a resend it asked for, the old
    // records that come before it are expected and ask for nothing.
    if (w.recover && S.resend_wait >= 0) return;
    const bool repeat = back == 0 || (w.recover && back < kNetRingSlots);
    // A repeat means the partner is still waiting for this console's record of that frame.
    // repeat_seen lets one rewind through until a new record arrives; otherwise each further copy
    // of the repeat would set off another resend.
    if (repeat && peer.repeat_seen == 0) {
        peer.repeat_seen = 1;
        S.rewind_frame = r.frame;
        S.send_frame = r.frame;
        // Ends the pairwise wait, so that the next pass sends. The ring exchange counts in its own
        // local variable and learns of the rewind through w.rewound.
        S.reply_count = 0;
        w.rewound = true;
    }
}

// Walks player n's receive buffer when it holds bytes; false when its receive failed.
bool receive_from(int32_t n, Walk* walk) {
    NetPeer& p = net_peers[n];
    if (p.rx_state == 1 && p.state != kPeerFree && p.finished == 0) {
        // The walk comes before rx_state goes back to 0, so the bytes are used while the buffer is
        // still marked as holding data. A positive result is handled like a gap in the frames.
        if (net_units_take(n, take_record, walk) > 0) walk->loss = true;
        p.rx_state = 0;
    }
    // A failed receive is reported once, and also for a player who is free or finished, because
    // this test stands outside the condition above.
    if (p.rx_state == -1) {
        p.rx_state = 0;
        return false;
    }
    return true;
}

// After a lost record of the partner (pairwise): this console sends its own
// records again from the frame it misses, or from its newest sent one when it
// has not sent that frame yet. The partner holds that record already and so
// sends its own again from there, the missing one included.
void ask_resend(int32_t partner) {
    // One request at a time: resend_wait stays set until take_record stores the missing frame.
    if (S.resend_wait >= 0) return;
    const int32_t missing = net_next_frame(newest_frame(net_recv_rings[partner]));
    const int32_t last_sent = prev_frame(S.send_frame);
    // Example: the partner's newest frame is 20, so 21 is missing. With send_frame 25 the last
    // sent is 24, 3 frames after 21, and sending restarts at 21 if the ring spans that far. With
    // send_frame 21 the last sent is 20, a distance of 255, so frame 20 is repeated instead.
    const bool sent_missing = frames_after(missing, last_sent) < kNetRingSlots;
    const int32_t from = sent_missing ? missing : last_sent;
    // A record that has already dropped out of the queue cannot be sent again; the send frame then
    // stays where it is and no request is noted.
    if (net_ring_find(&net_send_queues[0], from) == nullptr) return;
    S.resend_wait = missing;
    S.send_frame = from;
    S.reply_count = 0;
}

// Finds the one other console of a pairwise game, whichever two of the three player numbers are in
// use. Player 0 looks at slot 2 first, players 1 and 2 look at slot 0 first.
int32_t pair_partner(int32_t local) {
    switch (local) {
    case 0: return net_peers[2].state != kPeerFree ? 2 : 1;
    case 1: return net_peers[0].state == kPeerFree ? 2 : 0;
    case 2: return net_peers[0].state == kPeerFree ? 1 : 0;
    default: return 0;
    }
}

// The filler of a frame the pad layer queued nothing for.
void queue_filler(int32_t frame) {
    // The look-up keeps a real record in place: a filler goes in when the pad queue has nothing
    // for that frame.
    if (net_ring_find(&net_send_queues[0], frame) == nullptr)
        net_ring_push(&net_send_queues[0], {-1, 0, static_cast<uint8_t>(frame), kRecordPad});
}

// Appends player `to`'s record for the send frame and keeps the local ring
// whole; false when the queue for `to` has none.
bool append_for(int32_t to, int32_t local) {
    const NetRecordRing& q = net_peers[to].control_only ? net_send_queues[1] : net_send_queues[0];
    if (net_ring_find(&q, S.send_frame) == nullptr) return false;
    const NetInputRecord* r = net_input_for_frame(to, S.send_frame);
    if (r == nullptr) return false;
    net_unit_append(&net_send_buffer, *r);
    NetRecordRing& own = net_recv_rings[local];
    // The local record enters the local ring the first time its frame is sent, and
    // net_find_input(local) relies on that. After the prefill the newest own frame is 6, so frame
    // 7 is pushed; when 7 is sent again it no longer follows the newest and is not stored twice.
    if (S.send_frame == net_next_frame(newest_frame(own))) {
        const NetInputRecord* mine = net_input_for_frame(local, S.send_frame);
        if (mine != nullptr) net_ring_push(&own, *mine);
    }
    S.send_frame = net_next_frame(S.send_frame);
    return true;
}

bool gone(const NetPeer& p) { return p.state == kPeerFree || p.state == kPeerGoneA || p.state == kPeerGoneB; }

}  // namespace

// ---- Session block ----------------------------------------------------------

void net_session_block_reset() {
    // Overwrites the socket and thread words with their defaults without closing or stopping
    // anything, so that has to be done before this call. net_mark_flag lies outside the block and
    // is cleared separately.
    S = NetSession{};
    net_mark_flag = 0;
    for (NetPeer& p : net_peers) p = NetPeer{};
    net_buffer_clear(&net_send_buffer);
    for (NetBuffer& b : net_recv_buffers) net_buffer_clear(&b);
    net_queues_clear();
    net_rings_clear();
    net_error = NetError{};
}

void net_loading_begin() { S.loading = 1; }
void net_loading_end() { S.loading = 0; }
int32_t net_loading() { return S.loading; }

// The two words must stay equal, since the pad layer tests its own copy; handshake should
// therefore be changed through this function.
void net_set_handshake(int32_t value) {
    S.handshake = value;
    net_mark_flag = value;
}

// ---- Errors -----------------------------------------------------------------

void net_record_error(int32_t player, int32_t code) {
    // The first failure is kept until it is cleared, and codes of 0 or above are ignored. Places
    // that assign net_error directly do replace an earlier one.
    if (net_error.code == 0 && code < 0) net_error = {player, code};
}

// Decides whether the stored error ends the game for this console. An error of a player who has
// left (either gone state), or of a free slot other than the local one, does not; an error of the
// local player still does when the local slot is free.
int32_t net_error_is_fatal() {
    const NetError e = net_error;
    if (e.code >= 0 || e.player < 0 || e.player >= kNetPeers) return 0;
    const int32_t state = net_peers[e.player].state;
    if (state == kPeerGoneA || state == kPeerGoneB) return 0;
    if (state == kPeerFree && e.player != local_player()) return 0;
    return 1;
}

void net_clear_stored_error() { net_error = NetError{}; }

// ---- The pad layer's side ----------------------------------------------------

void net_queue_packet(const NetInputRecord* record) {
    if (record == nullptr) return;
    NetRecordRing* q = nullptr;
    if (record->kind == kRecordPad || record->kind == kRecordForcedStart)
        q = &net_send_queues[0];
    else if (record->kind == kRecordControl)
        q = &net_send_queues[1];
    else
        return;
    // The record is meant for a later frame: at frame 3 with delay 7 it is stamped 10, at frame
    // 252 it is stamped 3 (259 modulo 256).
    const int32_t stamp = (S.frame + S.delay) & 0xFF;
    // The first record of a kind for a stamp wins and later ones are dropped, so a record that may
    // already have been sent does not change afterwards.
    if (net_ring_find(q, stamp) == nullptr) {
        NetInputRecord r = *record;
        r.frame = static_cast<uint8_t>(stamp);
        net_ring_push(q, r);
    }
    S.queued = 1;
}

const NetInputRecord* net_find_input(int32_t n) {
    if (!valid_player(n)) return nullptr;
    // The local player is let through even when its peer slot is free, because its ring is filled
    // by append_for and not by a connection.
    if (n != local_player() && net_peers[n].state == kPeerFree) return nullptr;
    const NetRecordRing& ring = net_recv_rings[n];
    // A finished player's newest record serves for every frame, so the others do not wait for it.
    if (net_peers[n].finished != 0) return ring.count > 0 ? &ring.slots[0] : nullptr;
    return net_ring_find(&ring, S.frame);
}

uint16_t net_peer_command(int32_t n) {
    const NetInputRecord* r = net_find_input(n);
    return r != nullptr && r->kind == kRecordControl ? static_cast<uint16_t>(r->wordA) : 0;
}

uint16_t net_peer_marker(int32_t n) {
    const NetInputRecord* r = net_find_input(n);
    return r != nullptr && r->kind == kRecordControl ? static_cast<uint16_t>(r->wordB) : 0;
}

// A word already posted is kept and the new one is dropped until net_clear_command is called;
// posting 0 does nothing. Markers follow the same rule.
void net_post_command(uint16_t word) {
    if (word != 0 && S.command == 0) S.command = word;
}
void net_post_marker(uint16_t word) {
    if (word != 0 && S.marker == 0) S.marker = word;
}
uint16_t net_get_command() { return S.command; }
uint16_t net_get_input(int32_t n) { return net_peer_command(n); }
void net_set_error_once(uint16_t code) {
    if (code == 0)
        net_clear_command();
    else
        net_post_command(code);
}
uint16_t net_get_marker() { return S.marker; }
void net_clear_command() { S.command = 0; }
void net_clear_marker() { S.marker = 0; }

// The common code's names of the same words.
uint16_t net_get_error() { return net_get_command(); }
uint16_t net_get_status2() { return net_get_marker(); }
// This clears the command word to be sent, not the stored net_error, which has
// net_clear_stored_error.
void net_clear_error() { net_clear_command(); }
void net_clear_status() { net_clear_marker(); }

void net_mark_pending(int32_t n) {
    // Marks are taken in while the handshake is set and, in net_take_pending, handed out once it
    // is cleared, so a forced START applied during the handshake is reported afterwards, one time.
    if (S.handshake != 0 && n >= 0 && n < 3) S.pending[n] = 1;
}

int32_t net_take_pending(int32_t n) {
    if (n < 0 || n >= 3 || S.pending[n] <= 0 || S.handshake != 0) return 0;
    const int32_t v = S.pending[n];
    S.pending[n] = 0;
    return v;
}

// ---- Opening -----------------------------------------------------------------

void net_session_init(int32_t kind) {
    // Clears the peers, queues, rings and the leave and error words of the last game, then sets
    // the mode. A kind other than 1 or 2 leaves mode, delay and player states as they were.
    net_peers_reset();
    net_queues_clear();
    net_rings_clear();
    S.phase = kPhaseOpened;
    S.leaving = 0;
    net_set_handshake(0);
    for (int32_t& p : S.pending) p = 0;
    S.frame = 0;
    S.exchanged = 0;
    S.suspended = 0;
    S.resend_wait = -1;
    S.leave_frames = 0;
    S.local_copy = local_player();
    net_lobby().quit_player = -1;
    net_error = NetError{};
    CSystemData& data = *system_data();
    if (kind == 1) {
        // Pairwise records travel two to a pass, about every second frame; the delay leaves room
        // for the one that waits.
        S.records_per_pass = 2;
        S.mode = 2;
        S.delay = kNetInputDelay;
        data.playerState[0] = 1;
        data.playerState[1] = 1;
    } else if (kind == 2) {
        S.mode = 3;
        S.delay = kNetInputDelay;
        for (int32_t& st : data.playerState) st = 1;
    }
}

int32_t net_session_start() {
    // net_frame_sync does nothing unless playMode is 1.
    system_data()->playMode = 1;
    S.phase = kPhaseRunning;
    net_recv_thread_start();
    net_prefill_queues();
    return 1;
}

void net_prefill_queues() {
    S.frame = 0;
    S.send_frame = 0;
    net_queues_clear();
    for (int i = 0; i < 3; ++i) net_ring_reset(&net_recv_rings[i]);
    // Nobody can have sent input for frames 0 to delay - 1, so every console fills them in for
    // itself, in both queues and all three rings. Without them the first exchanges would wait for
    // records that do not come.
    for (int32_t b = 0; b < S.delay; ++b) {
        const uint8_t f = static_cast<uint8_t>(b);
        // A control record with both words 0 counts as empty in net_input_for_frame, so it does
        // not displace the pad record except for a control_only player.
        net_ring_push(&net_send_queues[1], {0, 0, f, kRecordControl});
        NetInputRecord pad = kNeutral;
        pad.frame = f;
        net_ring_push(&net_send_queues[0], pad);
        for (int i = 0; i < 3; ++i) net_ring_push(&net_recv_rings[i], pad);
    }
    S.frame = 0;
    // With delay 7 the prefill covers frames 0 to 6, and the first frame to go out is 7, the stamp
    // given to input queued at frame 0.
    S.send_frame = S.delay & 0xFF;
    S.first_pass = 1;
    S.resend_wait = -1;
}

// Order of choice: a forced START goes to everyone, a control_only player otherwise gets the
// control record, and others get it when one of its words is set, else the pad record. Since one
// record goes out per frame, a command or marker takes the place of that frame's buttons.
const NetInputRecord* net_input_for_frame(int32_t n, int32_t f) {
    const NetInputRecord* pad = net_ring_find(&net_send_queues[0], f);
    if (pad != nullptr && pad->kind == kRecordForcedStart) return pad;
    const NetInputRecord* control = net_ring_find(&net_send_queues[1], f);
    if (valid_player(n) && net_peers[n].control_only != 0) return control;
    if (control != nullptr && (control->wordA != 0 || control->wordB != 0)) return control;
    return pad;
}

// ---- Pairwise exchange ------------------------------------------------------------

int32_t net_sync_with_peer() {
    const int32_t local = local_player();
    const int32_t partner = pair_partner(local);
    S.pair_local = local;
    S.pair_partner = partner;
    NetPeer& peer = net_peers[partner];
    for (;;) {
        console::DelayThread(kPassSleepUs);
        bool ending = false;
        // A count other than 0 means this pass sends nothing and waits; it runs out as a time-out
        // of the partner. take_record and ask_resend set it to 0 to make the next pass send.
        if (S.reply_count != 0) {
            if (--S.reply_count == 0) {
                net_record_error(partner, kNetTimedOut);
                ending = true;
            }
        } else {
            if (S.queued == 0) queue_filler(S.send_frame);
            net_buffer_clear(&net_send_buffer);
            const int32_t start = S.send_frame;
            for (int32_t k = 0; k < S.records_per_pass; ++k) {
                // A pass sends all its records or none. With two per pass, the first call after
                // the prefill finds frame 7 but not 8, so the buffer is dropped and send_frame
                // returns to 7; once 8 is queued, the next call sends both. Frame 7 is already in
                // the local ring by then, so the wait costs the local player nothing.
                if (!append_for(partner, local)) {
                    net_buffer_clear(&net_send_buffer);
                    S.send_frame = start;
                    S.reply_count = kNetReplyPasses;
                    break;
                }
            }
            if (net_send_buffer.length > 0 && peer.socket > 0 && peer.finished == 0) {
                const int32_t r = send_built(peer.socket);
                if (r > 0 || gone(peer)) {
                    // A partner already gone is not an error; its silence
                    // still ends the wait on the reply count-down.
                    S.reply_count = kNetReplyPasses;
                } else {
                    // Assigned directly, so this send failure replaces an error stored before it.
                    net_error = {partner, r};
                    ending = true;
                }
            }
            net_buffer_clear(&net_send_buffer);
        }

        Walk walk{partner};
        walk.recover = true;
        if (!receive_from(partner, &walk)) ending = true;
        if (walk.loss && !ending) ask_resend(partner);

        // The frame is moved on first because net_find_input looks at the current frame, and it is
        // put back below when a record is missing. The test comes before the one for ending, so a
        // frame whose records are all here still completes; a stored failure is then found by
        // net_session_checks.
        S.frame = net_next_frame(S.frame);
        if (net_find_input(local) != nullptr && net_find_input(partner) != nullptr) {
            S.reply_count = 0;
            S.queued = 0;
            if (S.exchanged < kNetExchangedCap) ++S.exchanged;
            return 1;
        }
        if (ending) return 0;
        S.frame = prev_frame(S.frame);
        // Shortens the receive interval from 15000 to 200 while the game stands waiting;
        // net_frame_sync sets the long one again after the exchange.
        net_set_recv_interval(kRecvIntervalWaiting);
    }
}

// ---- Ring exchange ------------------------------------------------------------

int32_t net_sync_with_next() {
    const int32_t local = local_player();
    S.ring_local = local;
    // Starts at 0 in every call, so each frame begins with a sending pass.
    int32_t reply = 0;
    for (;;) {
        bool ending = false;
        // The partner alternates: the previous player on an odd frame, the next on an even one.
        const bool odd = (S.frame & 1) != 0;
        // If the neighbour whose turn it is has a free slot, the other one is used on every frame,
        // which lets the game go on with two players.
        int32_t partner = odd ? net_prev_player() : net_next_player();
        if (!valid_player(partner) || net_peers[partner].state == kPeerFree)
            partner = odd ? net_next_player() : net_prev_player();
        if (!valid_player(partner)) partner = 0;
        S.ring_partner = partner;
        NetPeer& peer = net_peers[partner];

        if (reply != 0) {
            if (--reply == 0) {
                net_record_error(partner, kNetTimedOut);
                ending = true;
            }
        } else {
            if (S.queued == 0) queue_filler((S.frame + S.delay) & 0xFF);
            net_buffer_clear(&net_send_buffer);
            // The last record went to the other neighbour, so it is sent again ahead of the new
            // one. After the prefill, frame 0 sends 7 to the next player, frame 1 sends 7 and 8 to
            // the previous one, and frame 2 sends 8 and 9 to the next, so both neighbours get
            // every record.
            if (S.first_pass == 0) {
                const int32_t again = prev_frame(S.send_frame);
                const int32_t keep = S.send_frame;
                S.send_frame = again;
                // A successful append has already stepped send_frame back up to its old value;
                // after a failed one it must be restored by hand.
                if (!append_for(partner, local)) S.send_frame = keep;
            }
            // Usually one record is new. The further rounds catch up after a repeat moved the send
            // frame back, and the loop stops at the first frame not yet queued.
            for (int k = 0; k < 3; ++k)
                if (!append_for(partner, local)) break;
            if (net_send_buffer.length > 0 && peer.socket > 0 && peer.finished == 0) {
                const int32_t r = send_built(peer.socket);
                if (r < 0 && peer.state != kPeerFree && peer.state != kPeerGoneA) {
                    net_record_error(partner, r);
                    ending = true;
                }
            }
            net_buffer_clear(&net_send_buffer);
            reply = kNetReplyPasses;
        }

        for (int i = 0; i < 3; ++i) {
            if (i == local || net_peers[i].state == kPeerFree || net_peers[i].finished != 0) continue;
            // recover stays false here, so a repeat of a player's newest record is the one thing
            // that moves the send frame back.
            Walk walk{i};
            if (!receive_from(i, &walk)) ending = true;
            if (walk.rewound) reply = 0;
        }

        S.frame = net_next_frame(S.frame);
        bool complete = true;
        for (int i = 0; i < 3; ++i) {
            // The local record is required in any case; another player's is not once the slot is
            // free.
            const bool skip = i != local && net_peers[i].state == kPeerFree;
            if (!skip && net_find_input(i) == nullptr) complete = false;
        }
        if (complete) {
            S.queued = 0;
            S.first_pass = 0;
            if (S.exchanged < kNetExchangedCap) ++S.exchanged;
            return 1;
        }
        if (ending) return 0;
        S.frame = prev_frame(S.frame);
        net_set_recv_interval(kRecvIntervalWaiting);
        console::DelayThread(kPassSleepUs);
    }
}

// ---- The per-frame entry --------------------------------------------------------

bool net_session_checks() {
    const int32_t local = local_player();
    const int32_t status = net_adhocctl_status();
    if (status < 0) net_record_error(local, status);
    // The switch being off replaces whatever error is stored and fails the session at once, also
    // in the leave wait.
    if (console::net::WlanGetSwitchState() == 0) {
        net_error = {local, kNetSwitchOff};
        return false;
    }
    if (net_error.code != 0) {
        const int32_t p = net_error.player;
        const bool known = valid_player(p) && net_peers[p].state != kPeerFree;
        // An error of the local player fails the session in any phase, one of a connected player
        // in any phase but the leave wait. Others, such as an error of a player whose slot has
        // since become free, are forgotten and play goes on.
        if ((S.phase != kPhaseLeaveWait && known) || p == local) return false;
        net_error = NetError{};
    }
    return true;
}

void net_clear_leave_words() {
    S.leaving = 0;
    net_set_handshake(0);
    S.suspended = 0;
}

// One call normally completes one frame. While the handshake is set, or net_player_states_step
// returns 1, it keeps exchanging frames without returning, so the game itself stands still until
// that is over.
int32_t net_frame_sync() {
    CSystemData& data = *system_data();
    int32_t result = kSyncNoGame;
    for (;;) {
        if (data.playMode != 1) {
            S.leaving = 0;
            net_set_handshake(0);
            return kSyncNoGame;
        }
        bool failed = false;
        if (S.suspended != 0) {
            result = kSyncFrame;
        } else {
            // The leave handshake's phase 15 exchanges nothing more, but its
            // checks still run (a close that keeps failing ends in them).
            if (S.phase == kPhaseLeaveWait) {
                result = kSyncFrame;
            } else {
                // A mode other than 2 or 3 exchanges nothing and gives 0.
                result = S.mode == 2 ? net_sync_with_peer() : S.mode == 3 ? net_sync_with_next() : 0;
                net_set_recv_interval(kRecvIntervalPlay);
            }
            if (!net_session_checks()) {
                net_clear_leave_words();
                result = kSyncFailed;
                failed = true;
            }
        }
        if (!failed) {
            if (net_sync_step() == 1) {
                debug_printf("net: frame sync %d: the leave handshake is done\n", kSyncLeft);
                return kSyncLeft;
            }
            bool again = S.handshake != 0;
            if (S.handshake == 0) {
                if (net_player_states_step() == 1) again = true;
            } else {
                // The game does not get to run during the handshake, so the wait for a frame has
                // to be made here to pace the rounds.
                psx_wait_frame();
            }
            if (again) continue;
        }
        break;
    }

    const int32_t local = local_player();
    // Entered for a fatal error in a running game. A failure of a player already in a gone state
    // fails the checks but is not fatal, so it skips this block and the call still returns 12.
    if (S.suspended == 0 && net_error_is_fatal() == 1 && data.playMode == 1) {
        // The recorder is told of the local player after at least 120 completed exchanges, and
        // then only while it is recording.
        if (S.exchanged >= kNetExchangedCap) {
            PlayRecorderRef recorder;
            if (recorder->Recording()) recorder->NoteScore(local);
        }
        debug_printf("net: frame sync %d: player %d failed with 0x%08X\n", result, net_error.player,
                     static_cast<unsigned>(net_error.code));
        // The report and the message above need net_error, so it is cleared at the end of the
        // block, after the session has been ended.
        net_report_error(net_error.code);
        for (int32_t& e : net_lobby().end_state) e = 0;
        if (local >= 0 && local < kPlayerCount) data.playerState[local] = 4;
        net_status_window_close();
        net_session_end();
        net_lobby().quit_player = local;
        net_error = NetError{};
        S.mode = 0;
    }
    if (result == kSyncFailed) net_take_quit();
    return result;
}
