// Buffers, checksummed blocks and input units.
#include "shell/wireless/net_blocks.h"

#include <cstring>

#include "console/kernel/clock.h"
#include "console/kernel/kernel.h"
#include "shell/platform/debug_print.h"
#include "shell/save/checksum16.h"
#include "shell/wireless/net_input_sync.h"

namespace {

constexpr uint32_t kBlockPollUs = 1000;

int64_t tick_now() {
    uint64_t t = 0;
    console::GetCurrentTick(&t);
    return static_cast<int64_t>(t);
}

// Every byte behind a checksum came from another console: only the exact
// checksum of the bytes passes (a sender that computes it always passes).
bool checksum_holds(const uint8_t* data, int32_t n, uint16_t checksum) {
    return checksum16_check(data, static_cast<uint32_t>(n), checksum) == 1 &&
           checksum16(data, static_cast<uint32_t>(n)) == checksum;
}

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

bool valid_player(int32_t player) { return player >= 0 && player < kNetPeers; }

// The record's 6 bytes on the wire, little-endian.
void encode(const NetInputRecord& r, uint8_t* out) {
    const uint16_t a = static_cast<uint16_t>(r.wordA), b = static_cast<uint16_t>(r.wordB);
    out[0] = static_cast<uint8_t>(a);
    out[1] = static_cast<uint8_t>(a >> 8);
    out[2] = static_cast<uint8_t>(b);
    out[3] = static_cast<uint8_t>(b >> 8);
    out[4] = r.frame;
    out[5] = r.kind;
}
NetInputRecord decode(const uint8_t* in) {
    return {static_cast<int16_t>(le16(in)), static_cast<int16_t>(le16(in + 2)), in[4], in[5]};
}

}  // namespace

void net_report_corrupted() {
    debug_printf("Waring : Receive Data Is Corrupted!\n");
    ++net_session.corrupted;
}

int32_t net_corrupted_count() { return net_session.corrupted; }

// ---- Buffers ---------------------------------------------------------------

void net_buffer_clear(NetBuffer* buffer) {
    buffer->position = 0;
    buffer->length = 0;
    std::memset(buffer->data, 0, sizeof buffer->data);
    buffer->resync = 0;
}

bool net_buffer_append(NetBuffer* buffer, const void* data, int32_t n) {
    if (n < 0 || buffer->length < 0 || n > kNetBufferBytes - buffer->length) return false;
    std::memcpy(buffer->data + buffer->length, data, static_cast<size_t>(n));
    buffer->length += n;
    return true;
}

bool net_buffer_read(void* out, const NetBuffer* buffer, int32_t n, int32_t pos) {
    if (n < 0 || pos < 0 || pos > buffer->length || n > buffer->length - pos) return false;
    std::memcpy(out, buffer->data + pos, static_cast<size_t>(n));
    return true;
}

void net_buffer_consume(NetBuffer* buffer, int32_t n) {
    if (n <= 0) return;
    if (n >= buffer->length) {
        buffer->length = 0;
    } else {
        std::memmove(buffer->data, buffer->data + n, static_cast<size_t>(buffer->length - n));
        buffer->length -= n;
    }
    buffer->position = 0;
}

int32_t net_send_pending(int32_t socket) {
    if (socket < 0) return -1;
    NetBuffer& b = net_send_buffer;
    while (b.length > 0) {
        const int32_t r = net_ptp_send(socket, b.data + b.position, b.length - b.position);
        if (r == 0 || r == kNetTimedOut) return 0;
        if (r < 0) return r;
        b.position += r;
        if (b.position >= b.length) {
            b.position = 0;
            return 1;
        }
    }
    return 0;
}

int32_t net_recv_available(int32_t socket, NetBuffer* buffer) {
    if (socket < 0) return -1;
    // The bytes a reader has not consumed stay; what arrives goes behind them.
    if (buffer->length < 0 || buffer->length > kNetBufferBytes) buffer->length = 0;
    const int32_t kept = buffer->length;
    buffer->position = kept;
    for (;;) {
        const int32_t room = kNetBufferBytes - buffer->position;
        const int32_t r = room > 0 ? net_ptp_recv(socket, buffer->data + buffer->position, room) : 0;
        if (r > 0) {
            buffer->position += r;
            continue;
        }
        if (r == 0) {
            // Bytes a reader left (the start of a block or unit not yet
            // whole, or a block the last reader did not ask for) count too,
            // so the next reader looks at them.
            buffer->length = buffer->position;
            buffer->position = 0;
            return buffer->length > 0 ? 1 : 0;
        }
        buffer->position = 0;
        buffer->length = 0;
        return r;
    }
}

// ---- Blocks ----------------------------------------------------------------

int32_t net_send_block(const void* data, int32_t n, int32_t player) {
    const int64_t start = tick_now();
    if (!valid_player(player) || net_peers[player].socket < 0) return 0;
    if (n < 0 || n > kNetBufferBytes - 2) return 0;
    net_buffer_clear(&net_send_buffer);
    const uint16_t sum = checksum16(data, static_cast<uint32_t>(n));
    const uint8_t head[2] = {static_cast<uint8_t>(sum), static_cast<uint8_t>(sum >> 8)};
    net_buffer_append(&net_send_buffer, head, 2);
    net_buffer_append(&net_send_buffer, data, n);
    for (;;) {
        const int32_t r = net_send_pending(net_peers[player].socket);
        if (r > 0) {
            // Sent whole: nothing is left for a later call to send again.
            net_buffer_clear(&net_send_buffer);
            return 1;
        }
        if (r < 0) net_record_error(player, r);
        if (tick_now() - start > net_session.block_timeout) {
            net_buffer_clear(&net_send_buffer);
            return 0;
        }
    }
}

int32_t net_recv_block(void* out, int32_t n, int32_t player) {
    const int64_t start = tick_now();
    if (!valid_player(player) || net_peers[player].socket < 0) return 0;
    if (n < 0 || n > kNetBufferBytes - 2) return 0;
    NetPeer& peer = net_peers[player];
    NetBuffer& b = net_recv_buffers[player];
    for (;;) {
        if (peer.rx_state == 1) {
            // The stream is read in whole blocks, so a block starts at the
            // buffer's start; one whose checksum fails is dropped whole (the
            // next one then starts where it ended).
            while (b.length >= n + 2) {
                if (checksum_holds(b.data + 2, n, le16(b.data))) {
                    std::memcpy(out, b.data + 2, static_cast<size_t>(n));
                    net_buffer_consume(&b, n + 2);
                    peer.rx_state = 0;
                    return 1;
                }
                net_report_corrupted();
                net_buffer_consume(&b, n + 2);
            }
            // Not whole yet: the thread adds behind what is kept.
            peer.rx_state = 0;
        } else if (peer.rx_state == -1) {
            peer.rx_state = 0;
            return 0;
        }
        if (tick_now() - start > net_session.block_timeout) return 0;
        console::DelayThread(kBlockPollUs);
    }
}

// ---- Units -----------------------------------------------------------------

bool net_unit_append(NetBuffer* buffer, const NetInputRecord& record) {
    uint8_t unit[kNetUnitBytes];
    encode(record, unit + 2);
    const uint16_t sum = checksum16(unit + 2, sizeof record);
    unit[0] = static_cast<uint8_t>(sum);
    unit[1] = static_cast<uint8_t>(sum >> 8);
    return net_buffer_append(buffer, unit, kNetUnitBytes);
}

namespace {

bool unit_holds(const uint8_t* u) { return checksum_holds(u + 2, sizeof(NetInputRecord), le16(u)); }

// Where the walker has lost step it takes up again only where two units in a
// row hold and are of kinds a console sends: the checksum is a plain sum of
// 16-bit words, so a window that straddles two units often holds by itself
// (a window 6 bytes into a unit holds whenever the next unit has the same
// frame and kind), but hardly ever two windows 8 bytes apart.
bool unit_chain_at(const NetBuffer& b, int32_t pos) {
    if (pos < 0 || pos + 2 * kNetUnitBytes > b.length) return false;
    for (int32_t at = pos; at < pos + 2 * kNetUnitBytes; at += kNetUnitBytes) {
        const uint8_t* u = b.data + at;
        const uint8_t kind = u[7];
        if (!unit_holds(u) || (kind != kRecordPad && kind != kRecordForcedStart && kind != kRecordControl))
            return false;
    }
    return true;
}

}  // namespace

int32_t net_units_take(int32_t player, NetUnitSink take, void* context) {
    if (!valid_player(player)) return 0;
    NetBuffer& b = net_recv_buffers[player];
    int32_t bad = 0;
    int32_t pos = 0;
    while (pos + kNetUnitBytes <= b.length) {
        if (b.resync == 0) {
            const uint8_t* u = b.data + pos;
            if (unit_holds(u)) {
                take(player, decode(u + 2), context);
                pos += kNetUnitBytes;
                continue;
            }
            // One diagnostic for the whole stretch that is dropped.
            net_report_corrupted();
            ++bad;
            b.resync = 1;
            // A unit damaged in place leaves the stream in step: the next
            // unit is the first place to look.
            if (unit_chain_at(b, pos + kNetUnitBytes)) {
                b.resync = 0;
                pos += kNetUnitBytes;
                continue;
            }
            ++pos;
            continue;
        }
        // The stream lost or gained bytes: the next good unit may start at
        // any byte. Bytes that cannot be judged yet wait for what follows.
        if (pos + 2 * kNetUnitBytes > b.length) break;
        if (unit_chain_at(b, pos)) {
            b.resync = 0;
            continue;
        }
        ++pos;
    }
    // A unit not yet whole waits for the rest of its bytes.
    net_buffer_consume(&b, pos);
    return bad;
}
