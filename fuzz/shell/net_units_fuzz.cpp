// The input units of a wireless game as they come from the other console:
// the input is cut into the receives the stream gives (the first byte: the
// receive size, 1-64 bytes; the second: bit 0 set for a stream of good units
// made from the rest's 6-byte records), each receive appended behind what
// player 1's receive buffer keeps, then walked as the exchange walks it.
// Every record the walk gives is one the stream holds as a unit whose
// checksum holds, the buffer keeps no more than the walk cannot judge yet
// (fewer bytes than two units), and a stream
// of good units, however cut, gives exactly its records in order with
// nothing reported corrupted.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "shell/save/checksum16.h"
#include "shell/shell_reset.h"
#include "shell/wireless/net_blocks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_peers.h"
#include "fuzz/support/require.h"

namespace {

constexpr int32_t kPlayer = 1;
constexpr size_t kRecordBytes = kNetUnitBytes - 2;

// A unit as the wire carries it: the checksum of the record's six bytes,
// then word A, word B (little-endian), the frame and the kind.
std::vector<uint8_t> unit_of(const NetInputRecord& r) {
    const uint16_t a = static_cast<uint16_t>(r.wordA), b = static_cast<uint16_t>(r.wordB);
    std::vector<uint8_t> u = {0, 0, static_cast<uint8_t>(a), static_cast<uint8_t>(a >> 8), static_cast<uint8_t>(b),
                              static_cast<uint8_t>(b >> 8), r.frame, r.kind};
    const uint16_t sum = checksum16(u.data() + 2, kRecordBytes);
    u[0] = static_cast<uint8_t>(sum), u[1] = static_cast<uint8_t>(sum >> 8);
    return u;
}

NetInputRecord record_of(const uint8_t* p) {
    return {static_cast<int16_t>(p[0] | p[1] << 8), static_cast<int16_t>(p[2] | p[3] << 8), p[4], p[5]};
}

struct Taken {
    std::vector<NetInputRecord> records;
};

void take(int32_t player, const NetInputRecord& r, void* context) {
    require(player == kPlayer, "a record of another player");
    static_cast<Taken*>(context)->records.push_back(r);
    net_ring_push(&net_recv_rings[player], r);
    require(net_ring_find(&net_recv_rings[player], r.frame) != nullptr, "a record pushed is not found");
}

bool same(const NetInputRecord& a, const NetInputRecord& b) {
    return a.wordA == b.wordA && a.wordB == b.wordB && a.frame == b.frame && a.kind == b.kind;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t piece = data[0] % 64 + 1;
    const bool good_units = (data[1] & 1) != 0;
    std::vector<uint8_t> stream;
    std::vector<NetInputRecord> sent;
    if (good_units) {
        for (size_t at = 2; at + kRecordBytes <= size; at += kRecordBytes) {
            sent.push_back(record_of(data + at));
            const std::vector<uint8_t> u = unit_of(sent.back());
            stream.insert(stream.end(), u.begin(), u.end());
        }
    } else {
        stream.assign(data + 2, data + size);
    }

    // The session block as at a game's start: buffers and rings clear.
    net_session_block_reset();
    const int32_t corrupted_before = net_corrupted_count();
    Taken taken;
    size_t at = 0;
    while (at < stream.size()) {
        // A receive takes what arrived, as far as the buffer has room.
        NetBuffer& b = net_recv_buffers[kPlayer];
        const size_t room = static_cast<size_t>(kNetBufferBytes - b.length);
        const size_t n = std::min({piece, stream.size() - at, room});
        require(n > 0, "the receive buffer is full after a walk");
        require(net_buffer_append(&b, stream.data() + at, static_cast<int32_t>(n)), "a receive that fits is refused");
        at += n;
        net_units_take(kPlayer, take, &taken);
        // What stays waits for the bytes that follow it: a unit not yet
        // whole, or what a walk that lost its step cannot judge yet.
        require(b.length >= 0 && b.length < 2 * kNetUnitBytes, "the walk keeps bytes it could judge");
    }

    for (const NetInputRecord& r : taken.records) {
        const std::vector<uint8_t> u = unit_of(r);
        require(std::search(stream.begin(), stream.end(), u.begin(), u.end()) != stream.end(),
                "a record the stream holds no good unit of");
    }
    if (good_units) {
        require(taken.records.size() == sent.size(), "a stream of good units lost or added a record");
        for (size_t i = 0; i < sent.size(); ++i) require(same(taken.records[i], sent[i]), "a record changed on the way");
        require(net_corrupted_count() == corrupted_before, "a stream of good units reported corrupted data");
    }
    net_session_block_reset();
    return 0;
}
