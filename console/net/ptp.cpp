// Point-to-point streams between stations of one group. Waits are delays on
// the console clock, so other console threads run while a call waits.
#include "console/net/ptp.h"

#include <algorithm>
#include <cstring>

#include "console/kernel/kernel.h"
#include "console/net/net_errors.h"
#include "console/net/net_internal.h"

namespace console::net {

namespace internal {

namespace {

// Carries byte streams between two stations through a shared pipe with one queue of timed chunks
// for each direction. An open socket gets its pipe when connecting finds a listener, which queues
// the other end for accept; a stream to another process sends its bytes over the host link
// instead. Sending stamps each chunk with an arrival time and receiving hands out only what has
// arrived. Calls that may wait poll in short delays and look their socket up again after each one,
// because another thread may have closed it. The Ptp functions at the end check that the service
// is up and act for station 0.
constexpr uint32_t kPollUs = 1000;

Station* owner_station(int owner) { return station_by_id(owner); }

// A link is lost once a silent (killed) peer has let every retry pass.
bool lost(const Socket& s) {
    if (s.pipe && s.pipe->broken) return true;
    // For a console in another process, a station that is no longer listed counts as lost too. A
    // killed one is lost after retry_us * retries: 150000 us times 50 is 7.5 s.
    if (s.remote_link >= 0) {
        const Station* ps = nullptr;
        for (auto& st : state().stations)
            if (st->remote && st->link == s.remote_link) ps = st.get();
        return ps == nullptr || (ps->killed && now() >= ps->killed_us + s.retry_us * s.retries);
    }
    // A peer socket that is gone does not count as lost here: its close marked the pipe, and the
    // callers check that mark themselves.
    const Socket* other = nullptr;
    auto it = state().sockets.find(s.peer_socket);
    if (it != state().sockets.end()) other = it->second.get();
    const Station* ps = other ? station_by_id(other->owner) : nullptr;
    if (ps != nullptr && ps->killed && now() >= ps->killed_us + s.retry_us * s.retries) return true;
    return false;
}

size_t visible(const Direction& d, uint64_t t) {
    size_t n = 0;
    for (const Chunk& c : d.chunks) {
        // Stops at the first chunk still on its way, so later bytes never show before earlier
        // ones. With 100 bytes due at 5 and 50 due at 9, time 7 gives 100, less what was read of
        // them.
        if (c.avail_us > t) break;
        n += c.bytes.size() - c.read;
    }
    return n;
}

// Waits one poll step or up to the end; false when the time is up.
bool wait_step(uint64_t end) {
    const uint64_t t = now();
    if (end != UINT64_MAX && t >= end) return false;
    // The last step is cut to the time left, so a wait with 300 us to go delays 300 and not 1000.
    // An end of UINT64_MAX never runs out.
    const uint64_t step = end == UINT64_MAX ? kPollUs : std::min<uint64_t>(kPollUs, end - t);
    DelayThread(static_cast<uint32_t>(step));
    return true;
}

// A timeout of 0 means waiting without end; calls that must not wait pass wait = false instead.
uint64_t end_of(uint32_t timeout_us) { return timeout_us == 0 ? UINT64_MAX : now() + timeout_us; }


void log_traffic(int socket, bool sent, const uint8_t* p, size_t n) {
    State& st = state();
    if (st.keep_logs) st.traffic.push_back({now(), socket, sent, std::vector<uint8_t>(p, p + n)});
    // The log takes the traffic of all sockets, scripted peers' included, but the trace only that
    // of this console's own.
    if (socket_of(socket, 0) != nullptr)
        trace("stream %d %s %zu bytes %s", socket, sent ? "sent" : "received", n, hex_encode(p, n).c_str());
}

Socket* make_socket(int owner) {
    State& st = state();
    auto s = std::make_unique<Socket>();
    s->id = st.next_socket++;
    s->owner = owner;
    // The map owns the socket through a pointer, so this address holds while other sockets come
    // and go, until this one is closed.
    Socket* raw = s.get();
    st.sockets[raw->id] = std::move(s);
    return raw;
}

}  // namespace

Socket* socket_of(int id, int owner) {
    auto it = state().sockets.find(id);
    // Another station's socket is treated as if it did not exist, so no station can act on a
    // socket it does not own.
    if (it == state().sockets.end() || it->second->owner != owner) return nullptr;
    return it->second.get();
}

int ptp_listen(int owner, int port, int buffer_size, uint32_t retry_us, int retries, int backlog) {
    // Port 0 is refused here, while ptp_open takes it as a request for a free one.
    if (port <= 0 || port > 0xFFFF || buffer_size <= 0 || backlog <= 0) return kErrorInvalidArgument;
    // Ports belong to a station: two stations may listen on the same number, but one station may
    // not do so twice.
    for (auto& [id, s] : state().sockets)
        if (s->owner == owner && s->listener && s->port == port) return kErrorPortInUse;
    Socket* s = make_socket(owner);
    s->listener = true;
    s->mac = owner_station(owner)->mac;
    s->port = port;
    s->buffer_size = buffer_size;
    s->retry_us = retry_us;
    s->retries = retries;
    s->backlog = backlog;
    return s->id;
}

int ptp_accept(int owner, int id, Mac* peer, uint16_t* peer_port, uint32_t timeout_us, bool wait) {
    Socket* l = socket_of(id, owner);
    if (l == nullptr || !l->listener) return kErrorBadSocket;
    const uint64_t end = end_of(timeout_us);
    for (;;) {
        // The pointer from before the wait may be stale, so the socket is looked up afresh each
        // time round.
        l = socket_of(id, owner);
        if (l == nullptr) return kErrorBadSocket;  // closed while waiting
        if (!l->pending.empty()) {
            const int sid = l->pending.front();
            l->pending.pop_front();
            Socket* s = socket_of(sid, owner);
            // A queued connection whose socket is gone is skipped, and the next one is tried at
            // once without a poll step.
            if (s == nullptr) continue;
            if (peer) *peer = s->peer_mac;
            if (peer_port) *peer_port = static_cast<uint16_t>(s->peer_port);
            if (owner == 0) trace("stream %d accepted from %s port %d", sid, mac_text(s->peer_mac).c_str(), s->peer_port);
            return sid;
        }
        if (!wait) return kErrorWouldBlock;
        if (!wait_step(end)) return kErrorTimedOut;
    }
}

int ptp_open(int owner, int port, const Mac& peer, int peer_port, int buffer_size, uint32_t retry_us,
             int retries) {
    if (port < 0 || port > 0xFFFF || peer_port <= 0 || peer_port > 0xFFFF || buffer_size <= 0)
        return kErrorInvalidArgument;
    State& st = state();
    Socket* s = make_socket(owner);
    s->mac = owner_station(owner)->mac;
    // Port 0 takes the next number from a counter that starts at 0x4000 and is shared by all
    // stations. Nothing is sent yet; the peer is looked for when connecting.
    s->port = port != 0 ? port : st.next_port++;
    s->peer_mac = peer;
    s->peer_port = peer_port;
    s->buffer_size = buffer_size;
    s->retry_us = retry_us;
    s->retries = retries;
    return s->id;
}

namespace {

int connect_once(int owner, int id, uint32_t timeout_us, bool wait) {
    Socket* s = socket_of(id, owner);
    if (s == nullptr || s->listener) return kErrorBadSocket;
    // Connecting again is not an error, so a caller that does not wait can repeat the call until
    // it gives 0.
    if (s->connected) return 0;
    const uint64_t end = end_of(timeout_us);
    for (;;) {
        s = socket_of(id, owner);
        if (s == nullptr) return kErrorBadSocket;
        Station* me = owner_station(owner);
        // The peer is searched for on every round, so one that joins the group or starts listening
        // during the wait is still found.
        Station* other = me ? find_peer(*me, s->peer_mac) : nullptr;
        if (other != nullptr && other->remote) {
            // The preamble goes to the other process, whose listener answers;
            // a refusal lets the next try send it again.
            if (s->connected) return 0;
            // The peer is now on a different host link, so the preamble sent over the old one no
            // longer counts and goes out again.
            if (s->remote_link >= 0 && s->remote_link != other->link) s->opening = false;
            if (!s->opening && !other->killed) {
                s->remote_link = other->link;
                // Marks the preamble as under way, so later rounds, or later calls that do not
                // wait, do not send it twice.
                s->opening = true;
                s->pipe = std::make_shared<Pipe>();
                s->side = 0;
                faults_on_stream(*s);
                loopback_open(*s);
            }
            if (s->connected) return 0;
        } else if (other != nullptr && !other->killed) {
            for (auto& [lid, l] : state().sockets) {
                if (l->owner != other->id || !l->listener || l->port != s->peer_port) continue;
                // A full backlog ends the search as if nobody listened. A waiting caller tries
                // again after the next step and gets in once an accept has made room.
                if (static_cast<int>(l->pending.size()) >= l->backlog) break;
                Socket* listener = l.get();
                // Adds to the map being walked. That leaves a std::map's iterators valid, and the
                // function returns before the loop goes on.
                Socket* server = make_socket(other->id);
                server->mac = other->mac;
                server->port = listener->port;
                server->peer_mac = me->mac;
                server->peer_port = s->port;
                server->buffer_size = listener->buffer_size;
                server->retry_us = listener->retry_us;
                server->retries = listener->retries;
                server->pipe = std::make_shared<Pipe>();
                server->side = 1;
                server->peer_socket = s->id;
                server->connected = true;
                s = socket_of(id, owner);
                // Both ends hold the same pipe: the opener is side 0 and the accepted end side 1,
                // so each writes dir[side] and reads dir[1 - side].
                s->pipe = server->pipe;
                s->side = 0;
                s->peer_socket = server->id;
                s->connected = true;
                // The stream is already connected on both ends before anyone accepts it. The
                // opener may send at once, and its bytes wait in the pipe.
                listener->pending.push_back(server->id);
                return 0;
            }
        }
        if (!wait) return kErrorWouldBlock;
        if (!wait_step(end)) return kErrorTimedOut;
    }
}

}  // namespace

int ptp_connect(int owner, int id, uint32_t timeout_us, bool wait) {
    const int r = connect_once(owner, id, timeout_us, wait);
    Socket* s = socket_of(id, owner);
    // connect_once also gives 0 for a socket that was connected earlier; the flag keeps the trace
    // to one line a stream.
    if (r == 0 && owner == 0 && s != nullptr && !s->traced)
        trace("stream %d connected to %s port %d", id, mac_text(s->peer_mac).c_str(), s->peer_port);
    if (r == 0 && s != nullptr) s->traced = true;
    return r;
}

int ptp_send(int owner, int id, const void* data, int* length, uint32_t timeout_us, bool wait) {
    Socket* s = socket_of(id, owner);
    if (s == nullptr || s->listener) return kErrorBadSocket;
    if (length == nullptr || *length < 0 || (*length > 0 && data == nullptr)) return kErrorInvalidArgument;
    if (!s->connected) return kErrorNotConnected;
    const uint64_t end = end_of(timeout_us);
    for (;;) {
        s = socket_of(id, owner);
        if (s == nullptr) return kErrorBadSocket;
        Pipe& p = *s->pipe;
        // A send fails as soon as the other side has closed, whatever room is left.
        if (lost(*s) || p.closed[1 - s->side]) return kErrorPeerClosed;
        if (s->remote_link >= 0) {
            Direction& d = p.dir[0];
            // The other end's buffer less what it has not read yet. With a buffer of 1024 and 1000
            // unread, a send of 100 takes 24 and reports that in length.
            const int space = s->peer_buffer - static_cast<int>(d.unread);
            // An empty send succeeds even when the buffer is full, and queues nothing.
            if (*length == 0) return 0;
            if (space > 0) {
                int n = std::min({*length, space, kLoopbackMaxWrite});
                if (s->split_sends > 0) n = std::min(n, s->split_sends);
                const auto* bytes = static_cast<const uint8_t*>(data);
                // Only the counts are kept on this side. The bytes leave over the host link, so
                // dir[0] gets no chunk.
                d.written += n;
                d.unread += n;
                log_traffic(id, true, bytes, n);
                loopback_data(*s, bytes, n);
                *length = n;
                return 0;
            }
            if (!wait) return kErrorWouldBlock;
            if (!wait_step(end)) return kErrorTimedOut;
            continue;
        }
        auto rit = state().sockets.find(s->peer_socket);
        Socket* r = rit == state().sockets.end() ? nullptr : rit->second.get();
        Direction& d = p.dir[s->side];
        // The receiver's buffer size sets the limit, not the sender's. Unread counts bytes still
        // on their way too, so latency also holds a fast sender back.
        const int room = r ? r->buffer_size : s->buffer_size;
        const int space = room - static_cast<int>(d.unread);
        if (*length == 0) return 0;
        if (space > 0) {
            int n = std::min(*length, space);
            if (s->split_sends > 0) n = std::min(n, s->split_sends);
            Chunk c;
            c.bytes.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + n);
            // Tests whether the marked offset falls within this write. With 100 bytes written
            // before and 50 in this one, offset 120 inverts byte 20 of the chunk, and the mark is
            // then cleared so it happens once.
            if (r != nullptr && r->corrupt_at >= 0 && static_cast<uint64_t>(r->corrupt_at) >= d.written &&
                static_cast<uint64_t>(r->corrupt_at) < d.written + n) {
                c.bytes[r->corrupt_at - d.written] ^= 0xFF;
                r->corrupt_at = -1;
            }
            d.written += n;
            // Arrivals at the clock's very end are still arrivals, never the
            // mark of a held write.
            const uint64_t delay = std::min(write_delay_us(), UINT64_MAX - 1 - now());
            uint64_t at = now() + delay;
            at = std::max(at, d.last_avail_us);  // a later write never overtakes an earlier one
            d.last_avail_us = at;
            c.avail_us = at;
            if (r != nullptr && r->coalesce > 1) {
                // Held until enough writes have come to arrive as one.
                c.avail_us = UINT64_MAX;
                // With coalesce at 3, the first two writes stay held; the third gives them and
                // itself its own arrival time, so all three become readable together. Held bytes
                // count as unread and take up buffer space meanwhile.
                if (++d.held >= r->coalesce) {
                    for (Chunk& h : d.chunks)
                        if (h.avail_us == UINT64_MAX) h.avail_us = at;
                    c.avail_us = at;
                    d.held = 0;
                }
            }
            // Must come before the chunk is moved into the queue, which leaves c without its
            // bytes. The log shows an inverted byte as inverted.
            log_traffic(id, true, c.bytes.data(), c.bytes.size());
            d.unread += n;
            d.chunks.push_back(std::move(c));
            *length = n;
            return 0;
        }
        if (!wait) return kErrorWouldBlock;
        if (!wait_step(end)) return kErrorTimedOut;
    }
}

int ptp_recv(int owner, int id, void* buffer, int* length, uint32_t timeout_us, bool wait) {
    Socket* s = socket_of(id, owner);
    if (s == nullptr || s->listener) return kErrorBadSocket;
    if (length == nullptr || *length <= 0 || buffer == nullptr) return kErrorInvalidArgument;
    if (!s->connected) return kErrorNotConnected;
    const uint64_t end = end_of(timeout_us);
    for (;;) {
        s = socket_of(id, owner);
        if (s == nullptr) return kErrorBadSocket;
        Pipe& p = *s->pipe;
        // A broken link wins over data that has arrived, unlike a plain close, which is checked
        // further down.
        if (lost(*s)) return kErrorPeerClosed;
        Direction& d = p.dir[1 - s->side];
        // One clock reading serves both the test and the copy loop, so they agree on which chunks
        // have arrived.
        const uint64_t t = now();
        if (visible(d, t) > 0) {
            size_t want = static_cast<size_t>(*length);
            if (s->split_receives > 0) want = std::min<size_t>(want, s->split_receives);
            auto* out = static_cast<uint8_t*>(buffer);
            size_t got = 0;
            // The borders between writes are not kept. With chunks of 10 and 20 bytes and 15
            // wanted, the first is used up and removed, and the second stays at the front with
            // read at 5.
            while (got < want && !d.chunks.empty() && d.chunks.front().avail_us <= t) {
                Chunk& c = d.chunks.front();
                const size_t n = std::min(want - got, c.bytes.size() - c.read);
                std::memcpy(out + got, c.bytes.data() + c.read, n);
                c.read += n;
                got += n;
                if (c.read == c.bytes.size()) d.chunks.pop_front();
            }
            // Gives the room back to the sender, which may be waiting for it. A sender in another
            // process has to be told over the link.
            d.unread -= got;
            if (s->remote_link >= 0) loopback_read(*s, got);
            log_traffic(id, false, out, got);
            *length = static_cast<int>(got);
            return 0;
        }
        // Reached only when nothing is readable now, so bytes that arrived before the close are
        // handed out first.
        if (p.closed[1 - s->side]) return kErrorPeerClosed;
        if (!wait) return kErrorWouldBlock;
        if (!wait_step(end)) return kErrorTimedOut;
    }
}

int ptp_flush(int owner, int id) {
    Socket* s = socket_of(id, owner);
    if (s == nullptr || s->listener) return kErrorBadSocket;
    if (!s->connected) return kErrorNotConnected;
    if (s->remote_link >= 0) loopback_flush(*s);
    Direction& d = s->pipe->dir[s->side];
    // Releases writes that coalescing still holds, though never ahead of an earlier write still on
    // its way. Chunks with a set arrival time keep it, and the call does not wait for the reader.
    for (Chunk& h : d.chunks)
        if (h.avail_us == UINT64_MAX) h.avail_us = std::max(now(), d.last_avail_us);
    d.held = 0;
    return lost(*s) ? kErrorPeerClosed : 0;
}

int ptp_close(int owner, int id) {
    Socket* s = socket_of(id, owner);
    if (s == nullptr) return kErrorBadSocket;
    if (owner == 0) trace("stream %d closed", id);
    std::vector<int> also;
    // Copied out first, because erasing the listener destroys its queue. Connections nobody
    // accepted are closed along with it, so their openers see the peer as closed.
    if (s->listener) also.assign(s->pending.begin(), s->pending.end());
    // The mark goes on the shared pipe, which lives on while the other end holds it, so that end
    // can still read what has arrived.
    if (s->pipe) s->pipe->closed[s->side] = true;
    if (s->remote_link >= 0) loopback_close(*s);
    state().sockets.erase(id);
    for (int a : also) ptp_close(owner, a);
    return 0;
}

void ptp_close_station(int owner) {
    // The ids are gathered first because ptp_close erases from the map being walked. One that
    // already went with its listener only gives kErrorBadSocket, which is ignored.
    std::vector<int> ids;
    for (auto& [id, s] : state().sockets)
        if (s->owner == owner) ids.push_back(id);
    for (int id : ids) ptp_close(owner, id);
}

uint64_t write_delay_us() {
    State& st = state();
    uint64_t draw = 0;
    if (st.jitter_us > 0) {
        // A reference, so each draw moves the stored seed on and the same seed gives the same
        // delays every run.
        uint32_t& x = st.jitter_seed;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // The remainder by jitter + 1 includes the limit itself: a jitter of 10 gives 0 to 10. At
        // UINT64_MAX that sum would wrap to 0 and divide by zero, so the plain draw is used.
        draw = st.jitter_us == UINT64_MAX ? x : x % (st.jitter_us + 1);
    }
    // Tested by subtraction, since adding first could wrap round and turn a huge latency into a
    // tiny one.
    return st.latency_us > UINT64_MAX - draw ? UINT64_MAX : st.latency_us + draw;
}

}  // namespace internal

using namespace internal;

namespace {

bool ready() { return state().adhoc_up; }
// The caller has to name this console's own MAC as the near end of a stream; null or another
// address is refused.
bool local_mac(const uint8_t* mac) { return mac != nullptr && to_mac(mac) == local_station().mac; }

}  // namespace

int PtpListen(const uint8_t* mac, int port, int buffer_size, uint32_t retry_us, int retries, int backlog, int) {
    if (!ready()) return kErrorNotInitialised;
    if (!local_mac(mac)) return kErrorInvalidArgument;
    return ptp_listen(0, port, buffer_size, retry_us, retries, backlog);
}

int PtpAccept(int id, uint8_t* peer_mac, uint16_t* peer_port, uint32_t timeout_us, int flags) {
    if (!ready()) return kErrorNotInitialised;
    Mac m{};
    const int r = ptp_accept(0, id, &m, peer_port, timeout_us, (flags & kPtpNoWait) == 0);
    // Socket ids are above 0 and error codes below, so the caller's MAC buffer is left alone when
    // the accept fails.
    if (r > 0 && peer_mac != nullptr) std::memcpy(peer_mac, m.data(), m.size());
    return r;
}

int PtpOpen(const uint8_t* mac, int port, const uint8_t* peer_mac, int peer_port, int buffer_size,
            uint32_t retry_us, int retries, int) {
    if (!ready()) return kErrorNotInitialised;
    if (!local_mac(mac) || peer_mac == nullptr) return kErrorInvalidArgument;
    return ptp_open(0, port, to_mac(peer_mac), peer_port, buffer_size, retry_us, retries);
}

int PtpConnect(int id, uint32_t timeout_us, int flags) {
    if (!ready()) return kErrorNotInitialised;
    return ptp_connect(0, id, timeout_us, (flags & kPtpNoWait) == 0);
}

int PtpSend(int id, const void* data, int* length, uint32_t timeout_us, int flags) {
    if (!ready()) return kErrorNotInitialised;
    return ptp_send(0, id, data, length, timeout_us, (flags & kPtpNoWait) == 0);
}

int PtpRecv(int id, void* buffer, int* length, uint32_t timeout_us, int flags) {
    if (!ready()) return kErrorNotInitialised;
    return ptp_recv(0, id, buffer, length, timeout_us, (flags & kPtpNoWait) == 0);
}

int PtpFlush(int id, uint32_t, int) {
    if (!ready()) return kErrorNotInitialised;
    // The timeout and the flags have no effect, since flushing never waits.
    return ptp_flush(0, id);
}

int PtpClose(int id, int) {
    if (!ready()) return kErrorNotInitialised;
    return ptp_close(0, id);
}

}  // namespace console::net
