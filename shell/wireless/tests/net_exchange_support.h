// What the transport, input-exchange and leave tests share: this console as
// host (player 0) of a wireless session with a scripted console as player 1,
// and that console's side of the lockstep exchange, played on a console thread
// of its own: it keeps its frame in step with ours, sends its records stamped
// seven frames ahead, takes ours in order, sends again from a frame we repeat,
// and follows a leave with the marker words.
#pragma once
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "console/net/net_testhooks.h"
#include "shell/platform/psx/pad.h"
#include "shell/save/checksum16.h"
#include "shell/shell_reset.h"
#include "shell/wireless/net_blocks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_leave.h"
#include "shell/wireless/net_receive_thread.h"
#include "shell/wireless/tests/net_test_support.h"

namespace nettest {

inline std::vector<uint8_t> unit_bytes(const NetInputRecord& r) {
    const uint8_t rec[6] = {static_cast<uint8_t>(r.wordA), static_cast<uint8_t>(static_cast<uint16_t>(r.wordA) >> 8),
                            static_cast<uint8_t>(r.wordB), static_cast<uint8_t>(static_cast<uint16_t>(r.wordB) >> 8),
                            r.frame, r.kind};
    const uint16_t sum = checksum16(rec, 6);
    std::vector<uint8_t> u = {static_cast<uint8_t>(sum), static_cast<uint8_t>(sum >> 8)};
    u.insert(u.end(), rec, rec + 6);
    return u;
}

inline std::vector<uint8_t> block_bytes(const std::vector<uint8_t>& payload) {
    const uint16_t sum = checksum16(payload.data(), static_cast<uint32_t>(payload.size()));
    std::vector<uint8_t> b = {static_cast<uint8_t>(sum), static_cast<uint8_t>(sum >> 8)};
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

inline bool same(const NetInputRecord& a, const NetInputRecord& b) {
    return a.wordA == b.wordA && a.wordB == b.wordB && a.frame == b.frame && a.kind == b.kind;
}

// This console (host, player 0) connected to `peer` (player 1) in phase 10;
// the peer's socket in *peer_socket.
inline void connect_entrant(ScriptedPeer& peer, int* peer_socket) {
    console::test::set_local_mac(kHostMac);
    game_up();
    ASSERT_EQ(net_init(), 1);
    ASSERT_EQ(net_adhocctl_connect(kHostGroup.c_str()), 1);
    peer.connect(kHostGroup);
    net_session_init(1);
    ASSERT_GT(net_ptp_listen(), 0);
    *peer_socket = peer.connect_to(kHostMac, 1);
    ASSERT_GT(*peer_socket, 0);
    ASSERT_EQ(net_connect_peer(0, kEntrantMac.data(), 1), 1);
    ASSERT_EQ(net_peers[1].state, kPeerConnected);
}

// The scripted console's side of a pairwise game.
class Partner {
public:
    // What the partner sends for a frame stamp (its pad read).
    std::function<NetInputRecord(int stamp)> script = [](int stamp) {
        return NetInputRecord{static_cast<int16_t>(0xFF00 | stamp), 0, static_cast<uint8_t>(stamp), 0};
    };
    // Follows a leave: once it sees our 0x0EEE it leaves too.
    bool follows_leave = true;
    // Leaves of its own at this frame of its own (-1 never).
    int leave_at = -1;
    // Cuts each write into pieces of this many bytes, 1.5 ms apart (0 whole).
    int write_cut = 0;
    // Bytes that are no unit, sent just before its send number `stray_at`
    // (counted from 0; -1 never): a stream that gained bytes.
    int stray_at = -1;
    std::vector<uint8_t> stray;

    Partner(ScriptedPeer& peer, int socket) : peer_(peer), socket_(socket) {
        for (int f = 0; f < kNetInputDelay; ++f) got_[f] = NetInputRecord{-1, 0, static_cast<uint8_t>(f), 0};
        newest_ = kNetInputDelay - 1;
        for (int s = 0; s < kNetInputDelay; ++s) own_[s] = NetInputRecord{-1, 0, static_cast<uint8_t>(s), 0};
        own_[kNetInputDelay] = own_record(kNetInputDelay);
        frames_.push_back(0);
    }
    ~Partner() { stop(); }

    void start() {
        running_ = true;
        self() = this;
        thread_ = console::CreateThread("partner", entry, 20, 0x4000);
        console::StartThread(thread_);
    }
    void stop() {
        if (!running_) return;
        running_ = false;
        console::WaitThreadEnd(thread_, nullptr);
    }

    // Our record for frame f as the partner took it (none yet: nullopt).
    std::optional<NetInputRecord> ours(int f) const { return got_[f & 0xFF]; }
    // The partner's record for stamp s, as it sent (or will send) it.
    NetInputRecord own(int s) const { return own_[s & 0xFF].value_or(NetInputRecord{}); }
    int frame() const { return pf_; }
    int rewinds() const { return rewinds_; }
    bool finished() const { return done_; }
    const std::vector<uint16_t>& markers_seen() const { return seen_markers_; }
    const std::vector<uint16_t>& markers_sent() const { return sent_markers_; }

private:
    static Partner*& self() {
        static Partner* p = nullptr;
        return p;
    }
    static int entry(uint32_t, void*) {
        Partner* p = self();
        while (p->running_) {
            p->step();
            console::DelayThread(16666);
        }
        return 0;
    }

    NetInputRecord own_record(int stamp) {
        NetInputRecord r = script(stamp);
        r.frame = static_cast<uint8_t>(stamp);
        if (marker_ != 0) r = {0, static_cast<int16_t>(marker_), static_cast<uint8_t>(stamp), kRecordControl};
        return r;
    }

    void take(const NetInputRecord& r) {
        const int next = (newest_ + 1) & 0xFF;
        if (r.frame == next) {
            got_[r.frame] = r;
            newest_ = r.frame;
            repeat_ = false;
            if (r.kind == kRecordControl && r.wordB != 0) seen_markers_.push_back(static_cast<uint16_t>(r.wordB));
            return;
        }
        const int back = (newest_ - r.frame) & 0xFF;
        if (back < kNetRingSlots && !repeat_) {
            repeat_ = true;
            ++rewinds_;
            send_from_ = r.frame;
        }
    }

    // Our record for the partner's current frame carries the marker (the
    // consoles act on a frame's records in that frame, as ours does).
    bool saw(uint16_t marker) const {
        const auto& r = got_[pf_];
        return r.has_value() && r->kind == kRecordControl && static_cast<uint16_t>(r->wordB) == marker;
    }

    // The partner leaves with us (or on its own): it sends 0x0EEE for
    // eight frames, then its own seen-marker until it sees ours, then 0x0FFF
    // three times, and then nothing more.
    void choose_marker() {
        if (!follows_leave && leave_at < 0) return;
        switch (leave_step_) {
        case 0:
            if (saw(kMarkerLeave) || (leave_at >= 0 && frames_.size() > static_cast<size_t>(leave_at))) {
                leave_step_ = 1;
                marker_ = kMarkerLeave;
                count_ = 0;
            }
            break;
        case 1:
            if (++count_ >= 8) {
                leave_step_ = 2;
                marker_ = net_marker_seen(1);
            }
            break;
        case 2:
            if (saw(net_marker_seen(0))) {
                leave_step_ = 3;
                marker_ = kMarkerEnd;
                count_ = 0;
            }
            break;
        default:
            break;
        }
    }

    void step() {
        const std::vector<uint8_t> in = peer_.recv(socket_);
        pending_.insert(pending_.end(), in.begin(), in.end());
        size_t pos = 0;
        while (pos + 8 <= pending_.size()) {
            const uint8_t* u = pending_.data() + pos;
            pos += 8;
            const uint16_t sum = static_cast<uint16_t>(u[0] | u[1] << 8);
            if (checksum16(u + 2, 6) != sum) continue;
            take({static_cast<int16_t>(u[2] | u[3] << 8), static_cast<int16_t>(u[4] | u[5] << 8), u[6], u[7]});
        }
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(pos));
        if (done_) return;  // after its end marker it only listens
        // One frame a step, when our record for it is here.
        const int next = (pf_ + 1) & 0xFF;
        if (got_[next].has_value() && ((newest_ - next) & 0xFF) < kNetRingSlots) {
            pf_ = next;
            frames_.push_back(pf_);
            choose_marker();
            const int stamp = (pf_ + kNetInputDelay) & 0xFF;
            own_[stamp] = own_record(stamp);
            if (marker_ != 0) sent_markers_.push_back(marker_);
            if (leave_step_ == 3 && ++count_ >= 3) {
                // Its end marker is on its way; it sends nothing after it.
                send_upto(stamp);
                done_ = true;
                return;
            }
        }
        send_upto((pf_ + kNetInputDelay) & 0xFF);
    }

    void send_upto(int last) {
        std::vector<uint8_t> out;
        while (((last - send_from_ + 1) & 0xFF) <= kNetRingSlots && ((last - send_from_ + 1) & 0xFF) != 0) {
            const auto u = unit_bytes(own_[send_from_].value_or(NetInputRecord{-1, 0, static_cast<uint8_t>(send_from_), 0}));
            out.insert(out.end(), u.begin(), u.end());
            send_from_ = (send_from_ + 1) & 0xFF;
        }
        if (out.empty()) return;
        if (sends_++ == stray_at) out.insert(out.begin(), stray.begin(), stray.end());
        if (write_cut <= 0) {
            peer_.send(socket_, out);
            return;
        }
        for (size_t at = 0; at < out.size(); at += static_cast<size_t>(write_cut)) {
            const size_t n = std::min(out.size() - at, static_cast<size_t>(write_cut));
            peer_.send(socket_, std::vector<uint8_t>(out.begin() + static_cast<long>(at), out.begin() + static_cast<long>(at + n)));
            console::DelayThread(1500);
        }
    }

    ScriptedPeer& peer_;
    int socket_;
    int thread_ = -1;
    bool running_ = false;
    int pf_ = 0;
    int newest_ = 0;
    int send_from_ = kNetInputDelay;
    bool repeat_ = false;
    int rewinds_ = 0;
    uint16_t marker_ = 0;
    int leave_step_ = 0;
    int count_ = 0;
    bool done_ = false;
    int sends_ = 0;
    std::vector<uint8_t> pending_;
    std::array<std::optional<NetInputRecord>, 256> got_{};
    std::array<std::optional<NetInputRecord>, 256> own_{};
    std::vector<int> frames_;
    std::vector<uint16_t> seen_markers_;
    std::vector<uint16_t> sent_markers_;
};

}  // namespace nettest
