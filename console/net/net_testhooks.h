// Hooks through which tests steer the ad hoc service: the console's identity,
// refusals and injected events, the drops and delays of matching events,
// the faults of point-to-point streams, the service's logs, and scripted
// peers: other consoles on the air of this process, driven by the test.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace console::test {

using NetMac = std::array<uint8_t, 6>;

// This console's MAC for the rest of the process.
void set_local_mac(const NetMac& mac);
// The wireless switch (1 on, 0 off) for the rest of the run.
void set_wlan_switch(int on);
// The test namespace consoles meet in (part of the rendezvous scope).
void set_net_namespace(const std::string& ns);

// Init of the library fails with kErrorInjected while refused.
enum class NetLibrary { Net = 1, Adhoc = 2, Control = 4, Matching = 8 };
void refuse_net_init(NetLibrary library, bool refuse = true);

// An ad hoc control event (0 error with its code, or 1-4) for the handlers.
void inject_adhocctl_event(int event, int error = 0);
// A matching event 9 (internal failure) from `from` to this console.
void inject_matching_error(const NetMac& from);
// Drops the next `count` matching events numbered `event` that are due to
// reach this console (event 1: hellos), or delays each of them.
void drop_matching_events(int event, int count);
void delay_matching_events(int event, uint64_t delay_us);

// Every write arrives `latency_us` plus up to `jitter_us` later (in order).
void set_net_latency(uint64_t latency_us, uint64_t jitter_us, uint32_t seed = 1);
// Faults of one socket of this console.
void split_sends(int socket, int max_bytes);       // a send takes at most max_bytes
void split_receives(int socket, int max_bytes);    // a receive gives at most max_bytes
void coalesce_receives(int socket, int writes);    // `writes` writes arrive as one
void corrupt_received_byte(int socket, uint64_t offset);  // that byte of the stream arrives inverted
// The link of this socket breaks at once, both sides.
void drop_connection(int socket);

// The service's logs, kept from keep_net_logs(true) (which clears them) or
// console::test::keep_logs(true), which switches every console log.
void keep_net_logs(bool on);
struct NetTraffic {
    uint64_t time_us;
    int socket;
    bool sent;
    std::vector<uint8_t> bytes;
};
std::vector<NetTraffic> net_traffic(int socket);
struct NetEvent {
    uint64_t time_us;
    bool matching;      // false: ad hoc control
    int event;
    int error;
    NetMac from;
    std::vector<uint8_t> data;
};
std::vector<NetEvent> net_events();

// Another console on the air of this process. It meets this console when both
// are in the same group (with this console's product). Its calls never block.
class ScriptedPeer {
public:
    ScriptedPeer(const NetMac& mac, const std::string& nickname);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    const NetMac& mac() const { return mac_; }
    void connect(const std::string& group);   // up to 8 bytes, zero-padded
    void disconnect();
    // Matching as host (1) or entrant (2), with the usual 1 s hello.
    void matching_start(int mode);
    void matching_stop();
    int select(const NetMac& target, const std::vector<uint8_t>& data = {});
    int cancel(const NetMac& target, const std::vector<uint8_t>& data = {});
    struct Event {
        uint64_t time_us;
        int event;
        NetMac from;
        std::vector<uint8_t> data;
    };
    // The matching events this peer has been told, oldest first.
    std::vector<Event> events() const;
    // The peer goes silent: no hellos, no keep-alives, its streams break after
    // their retries.
    void kill();

    // Streams (socket ids, or negative codes).
    int listen(int port);
    int accept();                               // 0 while nothing waits
    int connect_to(const NetMac& peer, int port);  // a socket once taken, else a code
    int send(int socket, const std::vector<uint8_t>& bytes);   // bytes taken
    std::vector<uint8_t> recv(int socket);      // what has arrived
    int close(int socket);

private:
    int id_;
    NetMac mac_;
};

}  // namespace console::test
