// The ad hoc service's test hooks and scripted peers.
#include "console/net/net_testhooks.h"

#include <cstring>

#include "console/kernel/kernel.h"
#include "console/kernel/services.h"
#include "console/net/net_errors.h"
#include "console/net/net_internal.h"

namespace console::net::internal {
// Lets tests bend the service by writing into its shared state, and puts scripted consoles on the
// air beside the real one. The hooks mostly set fields that the delivery and stream code reads
// later, so they act on what happens after the call. A scripted peer is a handle holding a station
// id: each call looks the station up again and goes through the same matching and stream functions
// as this console, with waiting turned off. Once a new run has dropped the station, most of its
// calls do nothing or return an error.
void set_process_mac(const Mac& m);
}

namespace console::test {

using namespace console::net;
using namespace console::net::internal;

void set_local_mac(const NetMac& mac) { set_process_mac(mac); }
void set_wlan_switch(int on) { state().switch_state = on ? 1 : 0; }
void set_net_namespace(const std::string& ns) { state().ns = ns; }

void refuse_net_init(NetLibrary library, bool refuse) {
    // The enum values are single bits, so refusals add up: refusing Net and Control leaves 1 | 4 =
    // 5, and allowing Net again leaves 4.
    const uint32_t bit = static_cast<uint32_t>(library);
    if (refuse) state().refuse_init |= bit;
    else state().refuse_init &= ~bit;
}

void inject_adhocctl_event(int event, int error) { queue_adhocctl_event(event, error); }

void inject_matching_error(const NetMac& from) {
    // A station that exists only for this call and is in no list or group; deliver is given it
    // just for the sender's MAC.
    Station ghost;
    ghost.mac = from;
    deliver(local_station(), ghost, kMatchingError, nullptr, 0);
}

// The count replaces what was left of an earlier one. Drop and delay share one filter per event
// number, so setting one keeps the other.
void drop_matching_events(int event, int count) { state().filters[event].drop = count; }
void delay_matching_events(int event, uint64_t delay_us) { state().filters[event].delay_us = delay_us; }

void set_net_latency(uint64_t latency_us, uint64_t jitter_us, uint32_t seed) {
    state().latency_us = latency_us;
    state().jitter_us = jitter_us;
    // The jitter generator shifts and xors its own value, so a seed of 0 would stay 0 and give no
    // jitter at all.
    state().jitter_seed = seed != 0 ? seed : 1;
}

namespace {
// Owner 0 is this console. An unknown id or a scripted peer's socket gives null, and the fault
// hooks below then do nothing.
Socket* local_socket(int id) { return socket_of(id, 0); }
}

void split_sends(int socket, int max_bytes) {
    if (Socket* s = local_socket(socket)) s->split_sends = max_bytes;
}
void split_receives(int socket, int max_bytes) {
    if (Socket* s = local_socket(socket)) s->split_receives = max_bytes;
}
void coalesce_receives(int socket, int writes) {
    if (Socket* s = local_socket(socket)) s->coalesce = writes;
}
void corrupt_received_byte(int socket, uint64_t offset) {
    // The offset counts from the start of the stream, not from this call. The inversion happens
    // once, as the write holding that byte is sent, so bytes already sent stay as they were.
    if (Socket* s = local_socket(socket)) s->corrupt_at = static_cast<int64_t>(offset);
}
void drop_connection(int socket) {
    // Both ends of an in-process stream share the pipe, so one flag breaks both. Bytes that
    // arrived but were not read are lost too, since a receive checks for the break first.
    if (Socket* s = local_socket(socket); s != nullptr && s->pipe) s->pipe->broken = true;
}

void keep_net_logs(bool on) { console::internal::kNetLog.keep(on); }

std::vector<NetTraffic> net_traffic(int socket) {
    std::vector<NetTraffic> out;
    for (const auto& t : state().traffic)
        if (t.socket == socket) out.push_back({t.time_us, t.socket, t.sent, t.bytes});
    return out;
}

std::vector<NetEvent> net_events() {
    std::vector<NetEvent> out;
    for (const auto& e : state().events) out.push_back({e.time_us, e.matching, e.event, e.error, e.from, e.data});
    return out;
}

// --- Scripted peers -------------------------------------------------------------

namespace {

Station* peer(int id) { return station_by_id(id); }

}  // namespace

ScriptedPeer::ScriptedPeer(const NetMac& mac, const std::string& nickname) : mac_(mac) {
    State& st = state();
    auto s = std::make_unique<Station>();
    // Ids start at 1, so a peer never takes station id 0, which stands for this console.
    s->id = st.next_station++;
    s->mac = mac;
    s->nickname = nickname;
    id_ = s->id;
    st.stations.push_back(std::move(s));
}

ScriptedPeer::~ScriptedPeer() {
    State& st = state();
    Station* s = peer(id_);
    if (s == nullptr) return;  // a new run has begun since
    // Leaving comes first, while the station is still listed, because it tells the matching peers.
    // The sockets are then closed by owner id, and only after that is the station destroyed.
    station_leave(*s);
    ptp_close_station(id_);
    for (auto it = st.stations.begin(); it != st.stations.end(); ++it)
        if ((*it)->id == id_) {
            st.stations.erase(it);
            break;
        }
}

void ScriptedPeer::connect(const std::string& group) {
    Station* s = peer(id_);
    if (s == nullptr) return;
    uint8_t g[8] = {};
    // Shorter names are padded with zeros and longer ones cut at 8 bytes, so "ROOM" becomes those
    // 4 letters and 4 zeros.
    std::memcpy(g, group.data(), group.size() < 8 ? group.size() : 8);
    // The product is part of the scope key. It is taken at each connect, so a product set after
    // that is not followed until the next one.
    s->product = state().product;
    station_join(*s, g);
}

void ScriptedPeer::disconnect() {
    if (Station* s = peer(id_)) station_leave(*s);
}

void ScriptedPeer::matching_start(int mode) {
    Station* s = peer(id_);
    if (s == nullptr) return;
    s->matching = true;
    s->mode = mode;
    // The first hello is due at once. The matching thread may be sleeping until a later deadline,
    // hence the wake below.
    s->next_hello_us = now();
    s->links.clear();
    wake_matching_thread();
}

void ScriptedPeer::matching_stop() {
    if (Station* s = peer(id_); s != nullptr && s->matching) matching_stop_station(*s);
}

int ScriptedPeer::select(const NetMac& target, const std::vector<uint8_t>& data) {
    Station* s = peer(id_);
    if (s == nullptr || !s->matching) return kErrorNotConnected;
    return matching_select(*s, target, data.data(), static_cast<int>(data.size()));
}

int ScriptedPeer::cancel(const NetMac& target, const std::vector<uint8_t>& data) {
    Station* s = peer(id_);
    if (s == nullptr || !s->matching) return kErrorNotConnected;
    return matching_cancel(*s, target, data.data(), static_cast<int>(data.size()));
}

std::vector<ScriptedPeer::Event> ScriptedPeer::events() const {
    std::vector<Event> out;
    if (const Station* s = station_by_id(id_))
        for (const auto& e : s->received) out.push_back({e.time_us, e.event, e.from, e.data});
    return out;
}

void ScriptedPeer::kill() {
    if (Station* s = peer(id_)) {
        // The station stays listed and its sockets stay open, as on a console that lost power.
        // Streams break only once their retries have run out, counted from killed_us: with 50
        // retries of 150000 us, 7.5 s later.
        s->killed = true;
        s->killed_us = now();
    }
}

int ScriptedPeer::listen(int port) { return ptp_listen(id_, port, 1024, 150000, 50, 5); }

int ScriptedPeer::accept() {
    // Only the peer's listener with the lowest socket id is asked, since the map is ordered by id.
    // Socket ids start at 1, so 0 is free to mean that nothing waits.
    for (auto& [id, s] : state().sockets)
        if (s->owner == id_ && s->listener) {
            const int r = ptp_accept(id_, id, nullptr, nullptr, 0, false);
            return r == kErrorWouldBlock ? 0 : r;
        }
    return kErrorBadSocket;
}

int ScriptedPeer::connect_to(const NetMac& to, int port) {
    const int s = ptp_open(id_, 0, to, port, 1024, 150000, 50);
    if (s < 0) return s;
    const int r = ptp_connect(id_, s, 0, false);
    if (r < 0) {
        // Connecting is tried once, without waiting. A failed try closes the socket again, so the
        // caller has nothing to clean up.
        ptp_close(id_, s);
        return r;
    }
    return s;
}

int ScriptedPeer::send(int socket, const std::vector<uint8_t>& bytes) {
    // Goes in as the bytes offered and comes back as the bytes taken, which may be fewer when the
    // receiver's buffer is nearly full.
    int n = static_cast<int>(bytes.size());
    const int r = ptp_send(id_, socket, bytes.data(), &n, 0, false);
    return r < 0 ? r : n;
}

std::vector<uint8_t> ScriptedPeer::recv(int socket) {
    std::vector<uint8_t> out;
    for (;;) {
        uint8_t buf[1024];
        int n = sizeof buf;
        // Reads until the first error. Nothing more to read, a closed peer and a bad socket all
        // end the loop alike, and what was read before is still returned.
        if (ptp_recv(id_, socket, buf, &n, 0, false) < 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

int ScriptedPeer::close(int socket) { return ptp_close(id_, socket); }

}  // namespace console::test
