// Consoles in other processes: the rendezvous folder, the host links between
// programs, what travels on them, and the clocks in conservative lockstep.
//
// Rendezvous: <dir>/<hex key>/<hex MAC> holds the loopback port of each
// program's listener. A program links to every announced program of a lower
// MAC (those of a higher MAC link to it), so each pair has one link. Names and
// keys are hex-encoded before they become paths.
//
// A link is a host stream of frames: u32 body length, u8 type, body. It opens
// with Hello (both ways); Report frames carry the sender's clock; every other
// frame is an event stamped with the console time (µs) at which it becomes
// visible on the receiving side: at least a microsecond after it was sent.
// A point-to-point stream runs inside its link: its preamble (Open) carries
// the opening console's port and the port it connects to, the link its MAC.
//
// Lockstep: when no thread is ready and the clock would jump to T, the gate
// takes in what has arrived and waits (in host time) until every linked peer
// has reported that it will do nothing before T (its clock reached T, or it is
// idle with nothing due before T) and has taken in every event sent to it
// (the reports count them). Events are delivered when the clock reaches their
// stamp, between console threads, so both programs see the same times in
// every run. A peer whose process ends (the link closes without Bye) is
// dropped from the lockstep at once: its matching links then time out and its
// streams break.
#include "console/net/loopback.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "console/kernel/services.h"
#include "console/net/matching.h"
#include "console/net/net_internal.h"
#include "console/utility/sysparam.h"

namespace console::net {

namespace internal {

namespace {

using Clock = std::chrono::steady_clock;
using console::internal::kUnitsPerMicrosecond;
using console::internal::now_units;
using console::internal::schedule_event;
using console::internal::set_clock_gate;

constexpr uint32_t kMagic = 0x424c4e43;     // "CNLB"
constexpr uint32_t kVersion = 1;
constexpr uint64_t kLookaheadUs = 1;        // an event is seen no sooner than this after its sending
constexpr uint64_t kLatestStampUs = 1ull << 50;  // later stamps are damage (35 years of console time)
constexpr int kPeerWaitSeconds = 30;        // the first NetInit waits this long for the consoles
constexpr int kSilentSeconds = 45;          // a peer silent this long while waited on is dropped
                                            // (longer than the first NetInit's wait, shorter than the watchdog)
constexpr int kBodySeconds = 5;             // a frame's body comes this soon after its header, in host time
constexpr auto kScanEvery = std::chrono::milliseconds(50);
constexpr uint32_t kMaxReportPeers = 64;

enum FrameType : uint8_t {
    kHello = 1, kReport, kAnnounce, kMatch, kOpen, kAccept, kRefuse, kData, kRead, kClose, kFlush, kBye,
    kLost = 0xff,  // not on the wire: the link closed without Bye
};

// The longest body a console sends in a frame of each type: a longer one is
// damage as soon as its header is in, before any of its body is waited for.
constexpr uint32_t kStamp = 8;
uint32_t longest_body(uint8_t type) {
    switch (type) {
        case kHello: return 4 + 4 + 6;                                  // magic, version, MAC
        case kReport: return 8 + 4 + kMaxReportPeers * (6 + 8 + 8);      // next, count, entries
        case kAnnounce: return kStamp + 1 + (kNicknameLength - 1) + 1 + 255 + 1 + 8 + 1 + 1;
        case kMatch: return kStamp + 1 + kMatchingMaxData;
        case kOpen:
        case kAccept: return kStamp + 4 + 4 + 4;
        case kData: return kStamp + 4 + kLoopbackMaxWrite;
        case kRead: return kStamp + 4 + 4;
        case kRefuse:
        case kClose:
        case kFlush: return kStamp + 4;
        case kBye: return kStamp;
        default: return 0;
    }
}

struct HostLink {
    int fd = -1;
    bool outgoing = false;
    bool handshaken = false;
    bool dead = false;
    bool bye = false;
    Mac mac{};
    int station = -1;
    std::string in, out;
    uint64_t sent = 0, received = 0;    // event frames
    bool have_report = false;
    uint64_t report_next = 0;
    std::map<Mac, std::pair<uint64_t, uint64_t>> report_counts;  // peer → {sent to it, taken from it}
    uint64_t last_vis_us = 0;
    std::string last_report;
    Clock::time_point last_heard;
    bool waiting_body = false;          // a frame's header is in, its body still short
    Clock::time_point waiting_since;    // when that part of a frame was first all there was
};

struct Arrival {
    uint64_t vis_us;
    Mac from;
    uint64_t seq;
    int link;
    uint8_t type;
    std::string body;
};

struct Loopback {
    bool started = false;
    int listen_fd = -1;
    int port = 0;
    std::string file;
    std::string scope_file;     // this console's announcement in the folder of its scope
    std::vector<std::unique_ptr<HostLink>> links;
    std::vector<Arrival> arrivals;
    uint64_t seq = 0;
    std::set<Mac> gone;
    Clock::time_point last_scan;
};

LoopbackRendezvous g_options;
Loopback g_lb;

// --- Bytes -----------------------------------------------------------------------

void put(std::string& b, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put_bytes(std::string& b, const void* p, size_t n) { b.append(static_cast<const char*>(p), n); }

struct Reader {
    const std::string& b;
    size_t at = 0;
    bool ok = true;
    uint64_t get(int n) {
        if (b.size() - at < static_cast<size_t>(n)) {
            ok = false;
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
        at += n;
        return v;
    }
    bool get_bytes(void* out, size_t n) {
        if (b.size() - at < n) return ok = false;
        std::memcpy(out, b.data() + at, n);
        at += n;
        return true;
    }
    std::string rest() {
        std::string r = b.substr(at);
        at = b.size();
        return r;
    }
};

bool is_event(uint8_t type) { return type != kHello && type != kReport; }

std::filesystem::path folder() {
    std::filesystem::path base = g_options.dir.empty()
                                     ? std::filesystem::temp_directory_path() / "console-rendezvous"
                                     : std::filesystem::path(g_options.dir);
    return base / hex_encode(g_options.key.data(), g_options.key.size());
}

void write_file(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path tmp = file.string() + ".new";
    {
        std::ofstream f(tmp);
        f << text;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
}

// The console's announcement in the folder of its scope (key, product, group):
// MAC, nickname, group, matching mode and port, for a person to see who is
// where. The links carry the same to the other consoles.
void write_scope_announcement() {
    const Station& me = local_station();
    std::string file;
    std::error_code ec;
    if (me.in_group) {
        const std::filesystem::path dir =
            folder() / (hex_encode(me.product.data(), me.product.size()) + "-" + hex_encode(me.group.data(), 8));
        std::filesystem::create_directories(dir, ec);
        file = (dir / hex_encode(me.mac.data(), me.mac.size())).string();
    }
    if (!g_lb.scope_file.empty() && g_lb.scope_file != file) std::filesystem::remove(g_lb.scope_file, ec);
    g_lb.scope_file = file;
    if (file.empty()) return;
    char nick[kNicknameLength] = {};
    UtilityGetSystemParamString(kParamNickname, nick, kNicknameLength);
    const std::string text = "mac " + mac_text(me.mac) + "\nnickname " + hex_encode(nick, strnlen(nick, kNicknameLength - 1)) +
                             "\ngroup " + hex_encode(me.group.data(), 8) + "\nmode " + std::to_string(me.matching ? me.mode : 0) +
                             "\nport " + std::to_string(g_lb.port) + "\n";
    write_file(file, text);
}

// --- Links -----------------------------------------------------------------------

void flush(HostLink& l) {
    while (!l.dead && !l.out.empty()) {
        const ssize_t n = ::send(l.fd, l.out.data(), l.out.size(), MSG_NOSIGNAL);
        if (n > 0) {
            l.out.erase(0, static_cast<size_t>(n));
        } else {
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
            return;  // a broken link shows as its end on the next read
        }
    }
}

void send_frame(HostLink& l, uint8_t type, const std::string& body) {
    if (l.dead || l.fd < 0) return;
    put(l.out, body.size(), 4);
    l.out.push_back(static_cast<char>(type));
    l.out += body;
    if (is_event(type)) ++l.sent;
    flush(l);
}

// The time at which an event sent now becomes visible on the other side.
uint64_t stamp(HostLink& l, uint64_t extra_us = 0) {
    const uint64_t v = std::max(now() + kLookaheadUs + extra_us, l.last_vis_us);
    l.last_vis_us = v;
    return v;
}

void send_event(HostLink& l, uint8_t type, const std::string& payload, uint64_t extra_us = 0) {
    std::string body;
    put(body, stamp(l, extra_us), 8);
    body += payload;
    send_frame(l, type, body);
}

HostLink* link_at(int i) {
    return i >= 0 && i < static_cast<int>(g_lb.links.size()) ? g_lb.links[i].get() : nullptr;
}
bool live(const HostLink& l) { return l.handshaken && !l.dead && !l.bye; }

Station* proxy_of(const HostLink& l) { return station_by_id(l.station); }

void set_nonblocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

void send_hello(HostLink& l) {
    std::string b;
    put(b, kMagic, 4);
    put(b, kVersion, 4);
    put_bytes(b, local_station().mac.data(), 6);
    send_frame(l, kHello, b);
}

std::string announcement() {
    const Station& me = local_station();
    char nick[kNicknameLength] = {};
    UtilityGetSystemParamString(kParamNickname, nick, kNicknameLength);
    std::string b;
    const size_t nn = strnlen(nick, kNicknameLength - 1);
    put(b, nn, 1);
    put_bytes(b, nick, nn);
    put(b, me.product.size() > 255 ? 255 : me.product.size(), 1);
    put_bytes(b, me.product.data(), std::min<size_t>(me.product.size(), 255));
    put(b, me.in_group ? 1 : 0, 1);
    put_bytes(b, me.group.data(), 8);
    put(b, me.matching ? 1 : 0, 1);
    put(b, static_cast<uint64_t>(me.mode), 1);
    return b;
}

int index_of(const HostLink& l) {
    for (size_t i = 0; i < g_lb.links.size(); ++i)
        if (g_lb.links[i].get() == &l) return static_cast<int>(i);
    return -1;
}

// The link closed: a peer that left without Bye is lost from now on.
void link_died(HostLink& l) {
    if (l.dead) return;
    l.dead = true;
    if (l.fd >= 0) ::close(l.fd);
    l.fd = -1;
    if (!l.handshaken) return;
    g_lb.gone.insert(l.mac);
    if (!l.bye) g_lb.arrivals.push_back({0, l.mac, g_lb.seq++, index_of(l), kLost, {}});
}

void drop(HostLink& l, const char* why) {
    if (l.handshaken && !l.dead && !l.bye)
        std::fprintf(stderr, "console: rendezvous: the console %s %s: it leaves the rendezvous\n",
                     mac_text(l.mac).c_str(), why);
    link_died(l);
}

void handshake(HostLink& l, const Mac& mac) {
    l.mac = mac;
    l.handshaken = true;
    State& st = state();
    auto s = std::make_unique<Station>();
    s->id = st.next_station++;
    s->remote = true;
    s->link = index_of(l);
    s->mac = mac;
    l.station = s->id;
    st.stations.push_back(std::move(s));
    send_event(l, kAnnounce, announcement());
}

bool handle_hello(HostLink& l, const std::string& body) {
    Reader r{body};
    const uint32_t magic = static_cast<uint32_t>(r.get(4));
    const uint32_t version = static_cast<uint32_t>(r.get(4));
    Mac m{};
    r.get_bytes(m.data(), 6);
    if (!r.ok || magic != kMagic || version != kVersion || l.handshaken) return false;
    if (m == local_station().mac || g_lb.gone.count(m) > 0) return false;
    if (l.outgoing && m != l.mac) return false;  // someone else took that port
    for (auto& o : g_lb.links)
        if (o.get() != &l && live(*o) && o->mac == m) return false;  // linked already
    if (!l.outgoing) send_hello(l);
    handshake(l, m);
    return true;
}

bool handle_report(HostLink& l, const std::string& body) {
    Reader r{body};
    const uint64_t next = r.get(8);
    const uint32_t n = static_cast<uint32_t>(r.get(4));
    if (!r.ok || n > kMaxReportPeers) return false;
    std::map<Mac, std::pair<uint64_t, uint64_t>> counts;
    for (uint32_t i = 0; i < n; ++i) {
        Mac m{};
        r.get_bytes(m.data(), 6);
        const uint64_t sent = r.get(8), taken = r.get(8);
        counts[m] = {sent, taken};
    }
    if (!r.ok) return false;
    l.have_report = true;
    l.report_next = next;
    l.report_counts = std::move(counts);
    return true;
}

// Takes complete frames out of the link's input; false on damage.
bool parse(HostLink& l) {
    for (;;) {
        if (l.in.size() < 5) return true;
        Reader h{l.in};
        const uint32_t len = static_cast<uint32_t>(h.get(4));
        const uint8_t type = static_cast<uint8_t>(h.get(1));
        if (type < kHello || type > kBye || len > longest_body(type)) return false;
        if (l.in.size() < 5 + static_cast<size_t>(len)) return true;
        std::string body = l.in.substr(5, len);
        l.in.erase(0, 5 + static_cast<size_t>(len));
        l.waiting_body = false;
        if (type == kHello) {
            if (!handle_hello(l, body)) return false;
            continue;
        }
        if (!l.handshaken) return false;
        if (type == kReport) {
            if (!handle_report(l, body)) return false;
            continue;
        }
        Reader r{body};
        const uint64_t vis = r.get(8);
        if (!r.ok || vis > kLatestStampUs) return false;
        ++l.received;
        if (type == kBye) l.bye = true;  // out of the lockstep from here
        g_lb.arrivals.push_back({vis, l.mac, g_lb.seq++, index_of(l), type, r.rest()});
    }
}

void read_link(HostLink& l) {
    if (l.dead) return;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::recv(l.fd, buf, sizeof buf, 0);
        if (n > 0) {
            l.in.append(buf, static_cast<size_t>(n));
            l.last_heard = Clock::now();
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n < 0 && errno == EINTR) continue;
        // The other program ended: whatever it sent before is still taken in.
        if (!parse(l)) {
            drop(l, "sent a damaged frame");
            return;
        }
        drop(l, "is gone");
        return;
    }
    if (!parse(l)) {
        drop(l, "sent a damaged frame");
        return;
    }
    // A console writes each frame whole, and this side reads while it waits:
    // a part of a frame that stays a part is a peer that will not finish it
    // (its later frames would only be read as this one's body).
    if (l.in.empty()) {
        l.waiting_body = false;
        return;
    }
    const Clock::time_point t = Clock::now();
    if (!l.waiting_body) {
        l.waiting_body = true;
        l.waiting_since = t;
    } else if (t - l.waiting_since > std::chrono::seconds(kBodySeconds)) {
        const std::string why =
            "sent a frame whose body did not come within " + std::to_string(kBodySeconds) + " s of host time";
        drop(l, why.c_str());
    }
}

void add_link(int fd, bool outgoing, const Mac& mac) {
    set_nonblocking(fd);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);  // reports go out at once
    auto l = std::make_unique<HostLink>();
    l->fd = fd;
    l->outgoing = outgoing;
    l->mac = mac;
    l->last_heard = Clock::now();
    HostLink& ref = *l;
    g_lb.links.push_back(std::move(l));
    if (outgoing) send_hello(ref);
}

void accept_new() {
    if (g_lb.listen_fd < 0) return;
    for (;;) {
        const int fd = ::accept(g_lb.listen_fd, nullptr, nullptr);
        if (fd < 0) return;
        add_link(fd, false, Mac{});
    }
}

bool parse_mac_name(const std::string& name, Mac* m) {
    if (name.size() != 12) return false;
    for (int i = 0; i < 6; ++i) {
        unsigned v = 0;
        if (std::sscanf(name.c_str() + 2 * i, "%2x", &v) != 1) return false;
        const char c0 = name[2 * i], c1 = name[2 * i + 1];
        if (!std::isxdigit(static_cast<unsigned char>(c0)) || !std::isxdigit(static_cast<unsigned char>(c1))) return false;
        (*m)[i] = static_cast<uint8_t>(v);
    }
    return true;
}

// Links to every announced console of a lower MAC not linked yet.
void scan() {
    g_lb.last_scan = Clock::now();
    std::error_code ec;
    const Mac mine = local_station().mac;
    for (const auto& e : std::filesystem::directory_iterator(folder(), ec)) {
        Mac m{};
        if (!parse_mac_name(e.path().filename().string(), &m) || !(m < mine) || g_lb.gone.count(m) > 0) continue;
        bool have = false;
        for (auto& l : g_lb.links) have = have || (!l->dead && l->outgoing && l->mac == m) || (live(*l) && l->mac == m);
        if (have) continue;
        std::ifstream f(e.path());
        long port = 0;
        if (!(f >> port) || port <= 0 || port > 0xffff) continue;
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) continue;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);  // an announcement left by a program that ended
            continue;
        }
        add_link(fd, true, m);
    }
}

void pump() {
    accept_new();
    for (size_t i = 0; i < g_lb.links.size(); ++i) {
        HostLink& l = *g_lb.links[i];
        read_link(l);
        flush(l);
    }
    if (Clock::now() - g_lb.last_scan >= kScanEvery) scan();
}

void wait_input(int ms) {
    std::vector<pollfd> fds;
    if (g_lb.listen_fd >= 0) fds.push_back({g_lb.listen_fd, POLLIN, 0});
    for (auto& l : g_lb.links)
        if (!l->dead) fds.push_back({l->fd, static_cast<short>(POLLIN | (l->out.empty() ? 0 : POLLOUT)), 0});
    ::poll(fds.data(), fds.size(), ms);
}

int live_links() {
    int n = 0;
    for (auto& l : g_lb.links) n += live(*l) ? 1 : 0;
    return n;
}

// --- Lockstep --------------------------------------------------------------------

void send_reports(uint64_t next_units) {
    for (auto& lp : g_lb.links) {
        HostLink& l = *lp;
        if (!live(l)) continue;
        std::string b;
        put(b, next_units, 8);
        std::string entries;
        uint32_t n = 0;
        for (auto& o : g_lb.links) {
            if (!o->handshaken || n == kMaxReportPeers) continue;
            put_bytes(entries, o->mac.data(), 6);
            put(entries, o->sent, 8);
            put(entries, o->received, 8);
            ++n;
        }
        put(b, n, 4);
        b += entries;
        if (b == l.last_report) continue;
        l.last_report = b;
        send_frame(l, kReport, b);
    }
}

// Every peer has promised nothing before T and has taken in all that was sent to it.
bool clear_to(uint64_t t) {
    const Mac mine = local_station().mac;
    for (auto& lp : g_lb.links) {
        const HostLink& p = *lp;
        if (!live(p)) continue;
        if (!p.have_report || p.report_next < t) return false;
        auto me = p.report_counts.find(mine);
        if (me == p.report_counts.end() || me->second.second != p.sent) return false;
        for (auto& qp : g_lb.links) {
            const HostLink& q = *qp;
            if (&q == &p || !live(q) || !q.have_report) continue;
            auto claim = q.report_counts.find(p.mac);
            if (claim == q.report_counts.end()) continue;
            auto took = p.report_counts.find(q.mac);
            if (took == p.report_counts.end() || took->second.second < claim->second.first) return false;
        }
    }
    return true;
}

void deliver_due(void*);

uint64_t gate(uint64_t now_units, uint64_t next_units, bool real_time) {
    pump();
    if (real_time) {
        // Host time: nothing is held; what came is seen at once.
        for (Arrival& a : g_lb.arrivals) a.vis_us = 0;
        send_reports(UINT64_MAX);
        if (!g_lb.arrivals.empty()) schedule_event(now_units / kUnitsPerMicrosecond, deliver_due, nullptr);
        return next_units;
    }
    for (;;) {
        uint64_t t = next_units;
        for (const Arrival& a : g_lb.arrivals) t = std::min(t, std::max(now_units, a.vis_us * kUnitsPerMicrosecond));
        send_reports(t);
        if (clear_to(t)) {
            bool due = false;
            for (const Arrival& a : g_lb.arrivals) due = due || a.vis_us * kUnitsPerMicrosecond <= t;
            if (due) schedule_event(t / kUnitsPerMicrosecond, deliver_due, nullptr);
            return t;
        }
        wait_input(20);
        pump();
        for (auto& l : g_lb.links)
            if (live(*l) && Clock::now() - l->last_heard > std::chrono::seconds(kSilentSeconds))
                drop(*l, "has been silent for 45 s of host time");
    }
}

// --- Arrivals ----------------------------------------------------------------------

Socket* stream_of(int link, uint32_t id) {
    auto it = state().sockets.find(static_cast<int>(id));
    if (it == state().sockets.end()) return nullptr;
    Socket* s = it->second.get();
    return s->owner == 0 && !s->listener && s->remote_link == link ? s : nullptr;
}

void arrive_open(HostLink& l, Reader& r) {
    const uint32_t opener = static_cast<uint32_t>(r.get(4));
    const int src_port = static_cast<int>(r.get(2));
    const int dst_port = static_cast<int>(r.get(2));
    const int buffer = static_cast<int>(r.get(4));
    if (!r.ok || opener == 0 || buffer <= 0) return;
    const int li = index_of(l);
    Socket* listener = nullptr;
    for (auto& [id, s] : state().sockets)
        if (s->owner == 0 && s->listener && s->port == dst_port) listener = s.get();
    std::string b;
    put(b, opener, 4);
    Station* p = proxy_of(l);
    if (listener == nullptr || static_cast<int>(listener->pending.size()) >= listener->backlog || p == nullptr ||
        p->scope.empty() || p->scope != local_station().scope) {
        send_event(l, kRefuse, b);
        return;
    }
    State& st = state();
    auto sp = std::make_unique<Socket>();
    Socket& s = *sp;
    s.id = st.next_socket++;
    s.owner = 0;
    s.mac = local_station().mac;
    s.port = listener->port;
    s.peer_mac = l.mac;
    s.peer_port = src_port;
    s.buffer_size = listener->buffer_size;
    s.retry_us = listener->retry_us;
    s.retries = listener->retries;
    s.pipe = std::make_shared<Pipe>();
    s.connected = true;
    s.remote_link = li;
    s.remote_stream = opener;
    s.peer_buffer = buffer;
    listener->pending.push_back(s.id);
    put(b, static_cast<uint32_t>(s.id), 4);
    put(b, static_cast<uint32_t>(s.buffer_size), 4);
    faults_on_stream(s);
    st.sockets[s.id] = std::move(sp);
    send_event(l, kAccept, b);
}

void arrive_data(int li, Reader& r) {
    const uint32_t id = static_cast<uint32_t>(r.get(4));
    if (!r.ok) return;
    std::string bytes = r.rest();
    Socket* s = stream_of(li, id);
    if (s == nullptr || !s->connected || bytes.empty()) return;  // closed meanwhile
    Direction& d = s->pipe->dir[1];
    Chunk c;
    c.bytes.assign(bytes.begin(), bytes.end());
    if (s->corrupt_at >= 0 && static_cast<uint64_t>(s->corrupt_at) >= d.written &&
        static_cast<uint64_t>(s->corrupt_at) < d.written + c.bytes.size()) {
        c.bytes[s->corrupt_at - d.written] ^= 0xFF;
        s->corrupt_at = -1;
    }
    d.written += c.bytes.size();
    d.unread += c.bytes.size();
    c.avail_us = now();
    if (s->coalesce > 1) {
        // Held until enough writes have come to arrive as one.
        c.avail_us = UINT64_MAX;
        if (++d.held >= s->coalesce) {
            for (Chunk& h : d.chunks)
                if (h.avail_us == UINT64_MAX) h.avail_us = now();
            c.avail_us = now();
            d.held = 0;
        }
    }
    d.chunks.push_back(std::move(c));
}

void arrive(Arrival& a) {
    HostLink* l = link_at(a.link);
    if (l == nullptr) return;
    Station* p = proxy_of(*l);
    if (p == nullptr) return;
    Reader r{a.body};
    switch (a.type) {
        case kAnnounce: {
            const size_t nn = r.get(1);
            std::string nick(nn, '\0');
            r.get_bytes(nick.data(), nn);
            const size_t pn = r.get(1);
            std::string product(pn, '\0');
            r.get_bytes(product.data(), pn);
            const bool in_group = r.get(1) != 0;
            std::array<uint8_t, 8> group{};
            r.get_bytes(group.data(), 8);
            const bool matching = r.get(1) != 0;
            const int mode = static_cast<int>(r.get(1));
            if (!r.ok) return;
            p->nickname = nick;
            p->product = product;
            p->in_group = in_group;
            p->group = group;
            p->scope = in_group ? scope_key(state().ns, product, group.data()) : std::string();
            p->matching = matching && in_group;
            p->mode = p->matching ? mode : 0;
            if (!p->matching) p->links.clear();
            return;
        }
        case kMatch: {
            const int event = static_cast<int>(r.get(1));
            if (!r.ok) return;
            const std::string data = r.rest();
            matching_arrived(local_station(), *p, event, data.empty() ? nullptr : data.data(),
                             static_cast<int>(data.size()));
            wake_matching_thread();
            return;
        }
        case kOpen:
            arrive_open(*l, r);
            return;
        case kAccept: {
            const uint32_t mine = static_cast<uint32_t>(r.get(4));
            const uint32_t theirs = static_cast<uint32_t>(r.get(4));
            const int buffer = static_cast<int>(r.get(4));
            if (!r.ok) return;
            Socket* s = stream_of(a.link, mine);
            if (s == nullptr || !s->opening || theirs == 0 || buffer <= 0) {
                // Nobody waits for it any more: the other end is closed again.
                std::string b;
                put(b, theirs, 4);
                send_event(*l, kClose, b);
                return;
            }
            s->opening = false;
            s->connected = true;
            s->remote_stream = theirs;
            s->peer_buffer = buffer;
            return;
        }
        case kRefuse: {
            Socket* s = stream_of(a.link, static_cast<uint32_t>(r.get(4)));
            if (r.ok && s != nullptr && !s->connected) s->opening = false;
            return;
        }
        case kData:
            arrive_data(a.link, r);
            return;
        case kRead: {
            Socket* s = stream_of(a.link, static_cast<uint32_t>(r.get(4)));
            const uint64_t n = r.get(4);
            if (!r.ok || s == nullptr || !s->pipe) return;
            Direction& d = s->pipe->dir[0];
            d.unread -= std::min<uint64_t>(n, d.unread);
            return;
        }
        case kClose: {
            Socket* s = stream_of(a.link, static_cast<uint32_t>(r.get(4)));
            if (r.ok && s != nullptr && s->pipe) s->pipe->closed[1] = true;
            return;
        }
        case kFlush: {
            // Writes held to arrive together arrive now.
            Socket* s = stream_of(a.link, static_cast<uint32_t>(r.get(4)));
            if (!r.ok || s == nullptr || !s->pipe) return;
            Direction& d = s->pipe->dir[1];
            for (Chunk& h : d.chunks)
                if (h.avail_us == UINT64_MAX) h.avail_us = now();
            d.held = 0;
            return;
        }
        case kBye:
        case kLost:
            if (a.type == kBye) {
                station_leave(*p);
            } else {
                p->killed = true;
                p->killed_us = now();
            }
            for (auto& [id, s] : state().sockets)
                if (s->remote_link == a.link && s->pipe && a.type == kBye) s->pipe->closed[1] = true;
            wake_matching_thread();
            return;
        default:
            return;
    }
}

void deliver_due(void*) {
    const uint64_t t = now_units();
    std::stable_sort(g_lb.arrivals.begin(), g_lb.arrivals.end(), [](const Arrival& x, const Arrival& y) {
        if (x.vis_us != y.vis_us) return x.vis_us < y.vis_us;
        if (x.from != y.from) return x.from < y.from;
        return x.seq < y.seq;
    });
    std::vector<Arrival> due;
    auto split = std::find_if(g_lb.arrivals.begin(), g_lb.arrivals.end(),
                              [t](const Arrival& a) { return a.vis_us * kUnitsPerMicrosecond > t; });
    due.assign(std::make_move_iterator(g_lb.arrivals.begin()), std::make_move_iterator(split));
    g_lb.arrivals.erase(g_lb.arrivals.begin(), split);
    for (Arrival& a : due) arrive(a);
}

void close_all() {
    for (auto& l : g_lb.links)
        if (l->fd >= 0) ::close(l->fd);
    if (g_lb.listen_fd >= 0) ::close(g_lb.listen_fd);
    std::error_code ec;
    if (!g_lb.file.empty()) std::filesystem::remove(g_lb.file, ec);
    if (!g_lb.scope_file.empty()) std::filesystem::remove(g_lb.scope_file, ec);
    g_lb = Loopback{};
}

}  // namespace

bool loopback_active() { return g_lb.started; }

void loopback_start() {
    if (g_lb.started || g_options.key.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder(), ec);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = 0;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        std::fprintf(stderr, "console: rendezvous: no loopback port: %s\n", std::strerror(errno));
        ::close(fd);
        return;
    }
    set_nonblocking(fd);
    g_lb.listen_fd = fd;
    const Mac mine = local_station().mac;
    const std::filesystem::path file = folder() / hex_encode(mine.data(), mine.size());
    g_lb.port = ntohs(a.sin_port);
    write_file(file, std::to_string(g_lb.port) + "\n");
    g_lb.file = file.string();
    g_lb.started = true;
    set_clock_gate(gate);
    faults_start((folder() / "faults").string());
    // The consoles of the rendezvous start their lockstep together.
    const auto until = Clock::now() + std::chrono::seconds(kPeerWaitSeconds);
    scan();
    while (live_links() + 1 < g_options.consoles && Clock::now() < until) {
        wait_input(20);
        pump();
    }
    if (live_links() + 1 < g_options.consoles)
        std::fprintf(stderr, "console: rendezvous: %d of %d consoles came in %d s; going on\n", live_links() + 1,
                     g_options.consoles, kPeerWaitSeconds);
}

void loopback_announce() {
    if (!g_lb.started) return;
    write_scope_announcement();
    const std::string b = announcement();
    for (auto& l : g_lb.links)
        if (live(*l)) send_event(*l, kAnnounce, b);
}

void loopback_match(const Station& to, int event, const void* data, int length) {
    HostLink* l = link_at(to.link);
    if (l == nullptr || !live(*l)) return;
    std::string b;
    put(b, static_cast<uint64_t>(event), 1);
    if (data != nullptr && length > 0) put_bytes(b, data, static_cast<size_t>(length));
    send_event(*l, kMatch, b);
}

void loopback_open(const Socket& s) {
    HostLink* l = link_at(s.remote_link);
    if (l == nullptr || !live(*l)) return;
    std::string b;
    put(b, static_cast<uint32_t>(s.id), 4);
    put(b, static_cast<uint64_t>(s.port), 2);
    put(b, static_cast<uint64_t>(s.peer_port), 2);
    put(b, static_cast<uint32_t>(s.buffer_size), 4);
    send_event(*l, kOpen, b);
}

void loopback_data(Socket& s, const uint8_t* data, size_t n) {
    HostLink* l = link_at(s.remote_link);
    if (l == nullptr || !live(*l) || n == 0) return;
    const uint64_t extra = write_delay_us();
    std::string b;
    put(b, s.remote_stream, 4);
    put_bytes(b, data, n);
    send_event(*l, kData, b, extra);
}

void loopback_read(const Socket& s, size_t n) {
    HostLink* l = link_at(s.remote_link);
    if (l == nullptr || !live(*l) || n == 0 || !s.connected) return;
    std::string b;
    put(b, s.remote_stream, 4);
    put(b, n, 4);
    send_event(*l, kRead, b);
}

void loopback_flush(const Socket& s) {
    HostLink* l = link_at(s.remote_link);
    if (l == nullptr || !live(*l) || !s.connected || s.remote_stream == 0) return;
    std::string b;
    put(b, s.remote_stream, 4);
    send_event(*l, kFlush, b);
}

void loopback_close(const Socket& s) {
    HostLink* l = link_at(s.remote_link);
    if (l == nullptr || !live(*l) || !s.connected || s.remote_stream == 0) return;
    std::string b;
    put(b, s.remote_stream, 4);
    send_event(*l, kClose, b);
}

void loopback_reset() {
    close_all();
    faults_reset();
    set_clock_gate(nullptr);
    if (!g_options.key.empty()) state().ns = g_options.key;
}

void loopback_teardown() {
    set_clock_gate(nullptr);
    if (!g_lb.started) return;
    // Bye, then what is still queued, before the links close.
    for (auto& l : g_lb.links)
        if (live(*l)) send_event(*l, kBye, {});
    const auto until = Clock::now() + std::chrono::seconds(2);
    for (;;) {
        bool pending = false;
        for (auto& l : g_lb.links) {
            flush(*l);
            pending = pending || (!l->dead && !l->out.empty());
        }
        if (!pending || Clock::now() >= until) break;
        wait_input(20);
    }
    close_all();
}

}  // namespace internal

void set_loopback_rendezvous(const LoopbackRendezvous& rendezvous) {
    internal::g_options = rendezvous;
    if (internal::g_options.consoles < 1) internal::g_options.consoles = 1;
}

}  // namespace console::net
