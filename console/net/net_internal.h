// The ad hoc service's own state, between the files of this folder (and its
// tests' hooks). Everything here is touched only by console threads (and the
// functions tests run on them), so it needs no lock: one console thread runs
// at a time.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console/net/adhocctl.h"
#include "console/net/matching.h"

namespace console::net::internal {

using Mac = std::array<uint8_t, 6>;
Mac to_mac(const uint8_t* p);
std::string mac_text(const Mac& m);

// --- The rendezvous: who is on the air, and in which group -----------------
// A station is a console on the air: this console (station 0) or a scripted
// peer of a test. Two stations meet only when their scope keys are equal: the
// test namespace, the product code and the group, each hex-encoded.
enum class LinkState { Listed, Requesting, Requested, Established };
struct Link {
    LinkState state = LinkState::Listed;
    uint64_t last_heard_us = 0;
};
struct ReceivedEvent {   // what a scripted peer's matching was told
    uint64_t time_us;
    int event;
    Mac from;
    std::vector<uint8_t> data;
};
struct Station {
    int id = 0;
    bool local = false;
    // A console in another process, seen through its host link (loopback.cpp):
    // what it announced of itself; its own links live in its process.
    bool remote = false;
    int link = -1;
    Mac mac{};
    std::string nickname;
    std::string product;        // type and code, as the scope uses it
    bool in_group = false;
    std::array<uint8_t, 8> group{};
    std::string scope;          // empty while in no group
    bool killed = false;        // silent from killed_us on
    uint64_t killed_us = 0;
    // Matching.
    bool matching = false;
    int mode = 0;
    uint64_t hello_us = 1000000, keepalive_us = 500000;
    int keepalive_tries = 5;
    uint64_t next_hello_us = 0;
    std::map<Mac, Link> links;
    std::vector<ReceivedEvent> received;
};

std::string hex_encode(const void* data, size_t n);
std::string scope_key(const std::string& ns, const std::string& product, const uint8_t* group);

Station& local_station();
Station* station_by_id(int id);
// The station of this MAC in the same scope as `self` (not `self`), or null.
Station* find_peer(const Station& self, const Mac& mac);
// Joins or leaves a group; leaving tells the matching peers (event 10).
void station_join(Station& s, const uint8_t* group);
void station_leave(Station& s);

// --- Matching between stations ------------------------------------------------
// Hands an event to a station: the local one through its event thread (after
// the hooks' drops and delays), a scripted one into its `received`.
// False when a hook dropped it.
bool deliver(Station& to, const Station& from, int event, const void* data, int length);
int matching_select(Station& from, const Mac& to, const void* data, int length);
int matching_cancel(Station& from, const Mac& to, const void* data, int length);
void matching_stop_station(Station& s);
// A matching event from a console in another process reached this one (`me`):
// its side of the link, then the event, as the delivery table says.
void matching_arrived(Station& me, Station& from, int event, const void* data, int length);
// Hellos, keep-alives and forgetting silent hosts, for every station, at `now`.
void air_tick(uint64_t now_us);
// The time of the next thing air_tick has to do.
uint64_t air_next_due(uint64_t now_us);

// --- Point-to-point -------------------------------------------------------------
struct Chunk {
    uint64_t avail_us;      // UINT64_MAX: held until released
    std::vector<uint8_t> bytes;
    size_t read = 0;
};
struct Direction {
    std::deque<Chunk> chunks;
    size_t unread = 0;
    uint64_t written = 0;
    uint64_t last_avail_us = 0;
    int held = 0;
};
struct Pipe {
    Direction dir[2];       // dir[s]: bytes written by side s
    bool closed[2] = {false, false};
    bool broken = false;
};
struct Socket {
    int id = 0;
    int owner = 0;          // station id
    bool listener = false;
    Mac mac{}, peer_mac{};
    int port = 0, peer_port = 0;
    int buffer_size = 1024;
    uint64_t retry_us = 150000;
    int retries = 50;
    int backlog = 5;
    std::deque<int> pending;    // listener: connections not yet accepted
    std::shared_ptr<Pipe> pipe;
    int side = 0;
    int peer_socket = 0;
    bool connected = false;
    // Hooks.
    int split_sends = 0;        // a send takes at most this many bytes (0: no limit)
    int split_receives = 0;     // a receive gives at most this many bytes
    int coalesce = 0;           // arriving writes become visible n at a time
    int64_t corrupt_at = -1;    // the arriving byte at this stream offset is inverted
    // A stream to a console in another process: its bytes travel over the host
    // link (side 0 is this end; dir[1] holds what arrived, dir[0].unread what
    // the other end has not read yet).
    int remote_link = -1;
    uint32_t remote_stream = 0;     // the other end's id for this stream
    int peer_buffer = 1024;         // the other end's receive buffer
    bool opening = false;           // the preamble went out, no answer yet
    bool traced = false;            // its connection is in the trace
};
Socket* socket_of(int id, int owner);
int ptp_listen(int owner, int port, int buffer_size, uint32_t retry_us, int retries, int backlog);
int ptp_accept(int owner, int id, Mac* peer, uint16_t* peer_port, uint32_t timeout_us, bool wait);
int ptp_open(int owner, int port, const Mac& peer, int peer_port, int buffer_size, uint32_t retry_us,
             int retries);
int ptp_connect(int owner, int id, uint32_t timeout_us, bool wait);
int ptp_send(int owner, int id, const void* data, int* length, uint32_t timeout_us, bool wait);
int ptp_recv(int owner, int id, void* buffer, int* length, uint32_t timeout_us, bool wait);
int ptp_flush(int owner, int id);
int ptp_close(int owner, int id);
void ptp_close_station(int owner);
// How much later one write of this console arrives: the latency hook plus a
// draw of 0 up to the jitter (any values; the sum stops at the clock's end).
uint64_t write_delay_us();

// --- Consoles in other processes (loopback.cpp) -------------------------------------
// The most stream bytes one write to a console in another process carries
// (a send of more is partial: the caller sends the rest), so that every frame
// of the host link has a known largest size.
constexpr int kLoopbackMaxWrite = 4096;
// Whether this run has host links to other processes' consoles.
bool loopback_active();
// Starts the links when the network first comes up in a run (a no-op without a
// rendezvous, or once started).
void loopback_start();
// The local station changed what others see of it (group, product, matching).
void loopback_announce();
// Matching event `event` from the local station to a remote one.
void loopback_match(const Station& to, int event, const void* data, int length);
// The preamble of a stream towards a remote console, its bytes, what this end
// read of the other end's bytes, a flush (held writes arrive), and its end.
void loopback_open(const Socket& s);
void loopback_data(Socket& s, const uint8_t* data, size_t n);
void loopback_read(const Socket& s, size_t n);
void loopback_flush(const Socket& s);
void loopback_close(const Socket& s);
// The host side of a run's start and end.
void loopback_reset();
void loopback_teardown();

// --- Faults between the programs of a rendezvous (faults.cpp) -------------------
// Reads this console's faults from the rendezvous folder's faults file and
// schedules each at its vertical blank; a new stream to another process takes
// the stream faults in force; the reset forgets them (every run's start).
void faults_start(const std::string& file);
void faults_on_stream(Socket& s);
void faults_reset();

// --- The service's state for one run -------------------------------------------
struct QueuedCtlEvent {
    uint64_t due_us;
    int event;
    int error;
};
struct QueuedMatchEvent {
    uint64_t due_us;
    uint64_t order;
    int event;
    Mac from;
    std::vector<uint8_t> data;
};
struct MatchFilter {
    int drop = 0;           // deliveries of this event still to drop
    uint64_t delay_us = 0;  // added to each delivery
};
struct TrafficEntry {
    uint64_t time_us;
    int socket;
    bool sent;
    std::vector<uint8_t> bytes;
};
struct EventEntry {
    uint64_t time_us;
    bool matching;          // false: ad hoc control
    int event;
    int error;              // ad hoc control error code
    Mac from;
    std::vector<uint8_t> data;
};

struct State {
    bool net_up = false, adhoc_up = false, ctl_up = false, matching_up = false;
    int switch_state = 1;
    std::string ns;                         // test namespace of the rendezvous
    std::string product;
    AdhocctlProduct product_record{};
    // Control.
    std::map<int, std::pair<AdhocctlHandler, void*>> handlers;
    int next_handler = 0;
    std::deque<QueuedCtlEvent> ctl_queue;
    int ctl_thread = -1, ctl_sema = -1;
    uint64_t ctl_generation = 0;
    // Matching.
    int match_id = 0;           // 0: none created
    int next_match_id = 1;
    bool match_started = false;
    MatchingHandler match_handler = nullptr;
    int match_mode = 0;
    uint64_t match_hello_us = 1000000, match_keepalive_us = 500000;
    int match_tries = 5;
    std::deque<QueuedMatchEvent> match_queue;
    uint64_t match_order = 0;
    int match_thread = -1, match_sema = -1;
    uint64_t match_generation = 0;
    std::map<int, MatchFilter> filters;
    // Stations (0 = this console) and sockets.
    std::vector<std::unique_ptr<Station>> stations;
    int next_station = 1;
    std::map<int, std::unique_ptr<Socket>> sockets;
    int next_socket = 1;
    int next_port = 0x4000;
    // Hooks.
    uint32_t refuse_init = 0;   // bits: 1 net, 2 adhoc, 4 control, 8 matching
    uint64_t latency_us = 0, jitter_us = 0;
    uint32_t jitter_seed = 1;
    // Logs.
    bool keep_logs = false;
    std::vector<TrafficEntry> traffic;
    std::vector<EventEntry> events;
};
State& state();
uint64_t now();
// Wakes the matching event thread (new events or new deadlines).
void wake_matching_thread();
void log_event(const EventEntry& e);
// One line of the service's trace in the run's debug text output
// (console/kernel/debug_output.h), after "adhoc: ".
void trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Raises an ad hoc control event now (tests' error events).
void queue_adhocctl_event(int event, int error);

}  // namespace console::net::internal
