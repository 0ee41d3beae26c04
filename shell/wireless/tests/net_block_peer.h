// A scripted console's side of the exchanges before play, on a console thread
// of its own: it connects (or accepts this console's connection), then runs
// its steps in order: take a checksummed block of n bytes from this console,
// send one, send raw bytes, or stay silent.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "console/net/net_testhooks.h"
#include "shell/save/checksum16.h"
#include "shell/wireless/tests/net_test_support.h"

namespace nettest {

inline std::vector<uint8_t> checksummed(const std::vector<uint8_t>& payload) {
    const uint16_t sum = checksum16(payload.data(), static_cast<uint32_t>(payload.size()));
    std::vector<uint8_t> b = {static_cast<uint8_t>(sum), static_cast<uint8_t>(sum >> 8)};
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

inline std::vector<uint8_t> ack_bytes(uint16_t v = 0xFFFF) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }

template <typename T>
std::vector<uint8_t> raw_of(const T& v) {
    std::vector<uint8_t> out(sizeof v);
    std::memcpy(out.data(), &v, sizeof v);
    return out;
}

class BlockPeer {
public:
    struct Step {
        enum Kind { Take, Send, SendRaw } kind;
        int32_t n = 0;               // Take: payload bytes
        std::vector<uint8_t> bytes;  // Send: payload; SendRaw: bytes as they go
    };
    static Step take(int32_t n) { return {Step::Take, n, {}}; }
    static Step send(std::vector<uint8_t> payload) { return {Step::Send, 0, std::move(payload)}; }
    static Step send_raw(std::vector<uint8_t> bytes) { return {Step::SendRaw, 0, std::move(bytes)}; }

    // accepts: the peer listens and takes this console's connection (this
    // console is the entrant); else it connects to this console (the host).
    BlockPeer(ScriptedPeer& peer, bool accepts, NetMac local) : peer_(peer), accepts_(accepts), local_(local) {}
    ~BlockPeer() { stop(); }

    void add(std::vector<Step> steps) { steps_.insert(steps_.end(), steps.begin(), steps.end()); }

    void start() {
        running_ = true;
        self() = this;
        if (accepts_) peer_.listen(1);
        thread_ = console::CreateThread("block_peer", entry, 20, 0x4000);
        console::StartThread(thread_);
    }
    void stop() {
        if (!running_) return;
        running_ = false;
        console::WaitThreadEnd(thread_, nullptr);
    }

    // The payloads taken, in order; whether a taken block's checksum held.
    const std::vector<std::vector<uint8_t>>& taken() const { return taken_; }
    bool all_checksums_held() const { return checksums_held_; }
    bool done() const { return next_ >= steps_.size(); }
    size_t steps_run() const { return next_; }
    int socket() const { return socket_; }

private:
    static BlockPeer*& self() {
        static BlockPeer* p = nullptr;
        return p;
    }
    static int entry(uint32_t, void*) {
        BlockPeer* p = self();
        while (p->running_) {
            p->step();
            console::DelayThread(1000);
        }
        return 0;
    }

    void step() {
        if (socket_ <= 0) {
            socket_ = accepts_ ? peer_.accept() : peer_.connect_to(local_, 1);
            if (socket_ <= 0) socket_ = 0;
            return;
        }
        const std::vector<uint8_t> in = peer_.recv(socket_);
        pending_.insert(pending_.end(), in.begin(), in.end());
        while (next_ < steps_.size()) {
            const Step& s = steps_[next_];
            if (s.kind == Step::Take) {
                const size_t whole = static_cast<size_t>(s.n) + 2;
                if (pending_.size() < whole) return;
                const uint16_t sum = static_cast<uint16_t>(pending_[0] | pending_[1] << 8);
                if (!checksum16_check(pending_.data() + 2, static_cast<uint32_t>(s.n), sum)) checksums_held_ = false;
                taken_.emplace_back(pending_.begin() + 2, pending_.begin() + static_cast<long>(whole));
                pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(whole));
            } else {
                const std::vector<uint8_t> out = s.kind == Step::Send ? checksummed(s.bytes) : s.bytes;
                if (!out.empty()) peer_.send(socket_, out);
            }
            ++next_;
        }
    }

    ScriptedPeer& peer_;
    bool accepts_;
    NetMac local_;
    int socket_ = 0;
    int thread_ = -1;
    bool running_ = false;
    std::vector<Step> steps_;
    size_t next_ = 0;
    std::vector<uint8_t> pending_;
    std::vector<std::vector<uint8_t>> taken_;
    bool checksums_held_ = true;
};

}  // namespace nettest
