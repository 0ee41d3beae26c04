// Consoles in different processes: each test forks one host process per
// console; they meet in one rendezvous of a key of their own (so two test runs
// at once never meet). Each console writes a transcript of what it saw, with
// its console time; the parent process checks the transcripts. A console that
// hangs is ended by an alarm, which fails the test.
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>

#include "console/net/loopback.h"
#include "console/net/tests/net_test_support.h"
#include "testing/harness/run_console.h"

namespace {

using namespace console::net;
using console::test::NetMac;

const NetMac kA = {0x00, 0x01, 0x02, 0x0A, 0x0B, 0x0C};
const NetMac kB = {0x00, 0x01, 0x02, 0x0D, 0x0E, 0x0F};
const NetMac kC = {0x00, 0x01, 0x02, 0x10, 0x11, 0x12};
const AdhocctlProduct kOther = {0, {'T', 'E', 'S', 'T', '0', '0', '0', '0', '2'}};

// --- Inside a console's process --------------------------------------------------

std::vector<std::string> g_transcript;
std::vector<pid_t> g_pids;  // the consoles forked so far (a later one may kill an earlier one)
std::string g_dir, g_key;   // the rendezvous of the consoles of a test

void note(const char* fmt, ...) {
    char text[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    g_transcript.push_back(std::to_string(console::now_us()) + " " + text);
}
#define CHECK(cond)                                      \
    do {                                                 \
        if (!(cond)) note("FAIL %s:%d %s", __FILE__, __LINE__, #cond); \
    } while (0)

std::string hex(const void* p, size_t n) {
    std::string s;
    char b[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%02x", static_cast<const uint8_t*>(p)[i]);
        s += b;
    }
    return s;
}

struct Seen {
    int event;
    NetMac from;
    std::vector<uint8_t> data;
    uint64_t time_us;
};
std::vector<Seen> g_events;

void on_event(int, int event, const uint8_t* mac, int length, const void* data) {
    Seen e{event, {}, {}, console::now_us()};
    std::memcpy(e.from.data(), mac, 6);
    if (length > 0) e.data.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + length);
    // Hellos come every second: only the first of a row goes into the transcript.
    if (event != kMatchingHello || g_events.empty() || g_events.back().event != kMatchingHello)
        note("event %d from %s data %s", event, hex(mac, 6).c_str(), hex(data, length > 0 ? length : 0).c_str());
    g_events.push_back(e);
}

bool seen(int event, const NetMac& from) {
    for (const Seen& e : g_events)
        if (e.event == event && e.from == from) return true;
    return false;
}

bool wait_for(const std::function<bool()>& done, uint64_t timeout_us) {
    const uint64_t end = console::now_us() + timeout_us;
    while (!done()) {
        if (console::now_us() >= end) return false;
        console::DelayThread(1000);
    }
    return true;
}

// The libraries up and the console in `group`.
void up(const std::string& group, const AdhocctlProduct& product = nettest::kProduct) {
    CHECK(NetInit(0x40000, 30, 0, 30, 0) == 0);
    CHECK(AdhocInit() == 0);
    CHECK(AdhocctlInit(0x80000, 36, &product) == 0);
    uint8_t g[8] = {};
    std::memcpy(g, group.data(), std::min<size_t>(group.size(), 8));
    CHECK(AdhocctlConnect(g) == 0);
    console::DelayThread(10000);
}

int start_matching(int mode) {
    CHECK(MatchingInit(0x8000) == 0);
    const int id = MatchingCreate(mode, 16, 1, 2048, 1000000, 500000, 5, 400000, on_event);
    CHECK(id > 0);
    CHECK(MatchingStart(id, 16, 8192, 16, 0, 0, nullptr) == 0);
    return id;
}

bool send_all(int s, const std::vector<uint8_t>& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        int n = static_cast<int>(bytes.size() - sent);
        const int r = PtpSend(s, bytes.data() + sent, &n, 5000000, 0);
        if (r != 0) {
            note("send gives %08x", static_cast<uint32_t>(r));
            return false;
        }
        sent += n;
    }
    // Writes held to arrive together (coalesce_receives) arrive with the block's end.
    return PtpFlush(s, 0, 0) == 0;
}

std::vector<uint8_t> recv_exact(int s, size_t n, uint32_t timeout_us = 5000000, int* code = nullptr) {
    std::vector<uint8_t> out(n);
    size_t got = 0;
    while (got < n) {
        int len = static_cast<int>(n - got);
        const int r = PtpRecv(s, out.data() + got, &len, timeout_us, 0);
        if (r != 0) {
            if (code) *code = r;
            out.resize(got);
            return out;
        }
        got += len;
    }
    if (code) *code = 0;
    return out;
}

// A in the group, listening on port 1: the first stream it takes.
int accept_stream() {
    up("KAS1A");
    const int listener = PtpListen(kA.data(), 1, 1024, 150000, 50, 5, 0);
    const int s = PtpAccept(listener, nullptr, nullptr, 10000000, 0);
    CHECK(s > 0);
    return s;
}

// B in the group: its stream to A's port 1.
int open_stream_to_a() {
    up("KAS1A");
    const int s = PtpOpen(kB.data(), 0, kA.data(), 1, 1024, 150000, 50, 0);
    CHECK(PtpConnect(s, 10000000, 0) == 0);
    return s;
}

std::vector<uint8_t> pattern(size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed + i * 7);
    return v;
}

// A host slower than the console for a moment: the other console must not run ahead.
void host_pause(bool on) {
    if (on) usleep(150000);
}

// --- In the test process ------------------------------------------------------------

struct Console {
    Console(const NetMac& m, std::string n, std::function<void()> b)
        : mac(m), nickname(std::move(n)), body(std::move(b)) {}
    NetMac mac;
    std::string nickname;
    std::function<void()> body;
    std::string key;        // empty: the test's own key
    int consoles = 0;       // 0: as many as the test starts
};

struct Outcome {
    std::vector<std::string> transcript;
    int status = 0;         // waitpid status
};

int g_rendezvous = 0;

std::vector<Outcome> run_consoles(const std::vector<Console>& consoles) {
    const std::string dir = harness::temp_dir("rendezvous");
    const std::string key = "loopback-test-" + std::to_string(getpid()) + "-" + std::to_string(++g_rendezvous);
    g_dir = dir;
    g_key = key;
    std::vector<std::string> outs;
    g_pids.clear();
    for (size_t i = 0; i < consoles.size(); ++i) {
        const Console& c = consoles[i];
        outs.push_back(dir + "/transcript-" + std::to_string(i));
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            alarm(120);
            console::test::set_local_mac(c.mac);
            set_loopback_rendezvous({c.key.empty() ? key : c.key, dir,
                                     c.consoles > 0 ? c.consoles : static_cast<int>(consoles.size())});
            g_transcript.clear();
            g_events.clear();
            console::RunConfig config = harness::test_config();
            config.nickname = c.nickname;
            const console::RunResult r = harness::run_console(config, [&] {
                c.body();
                note("end");
            });
            if (r.exit_code != 0) g_transcript.push_back("FAIL run ended: " + r.message);
            std::ofstream f(outs.back());
            for (const auto& line : g_transcript) f << line << "\n";
            f.close();
            _exit(0);
        }
        g_pids.push_back(pid);
    }
    std::vector<Outcome> result(consoles.size());
    for (size_t i = 0; i < consoles.size(); ++i) {
        waitpid(g_pids[i], &result[i].status, 0);
        std::ifstream f(outs[i]);
        for (std::string line; std::getline(f, line);) result[i].transcript.push_back(line);
    }
    return result;
}

// The transcript's lines without their times.
std::vector<std::string> texts(const Outcome& o) {
    std::vector<std::string> out;
    for (const auto& l : o.transcript) out.push_back(l.substr(l.find(' ') + 1));
    return out;
}

bool has(const Outcome& o, const std::string& text) {
    for (const auto& t : texts(o))
        if (t == text) return true;
    return false;
}

void expect_clean(const Outcome& o, const char* who) {
    EXPECT_TRUE(WIFEXITED(o.status) && WEXITSTATUS(o.status) == 0) << who << " ended with status " << o.status;
    for (const auto& l : o.transcript) EXPECT_EQ(l.find("FAIL"), std::string::npos) << who << ": " << l;
    EXPECT_TRUE(has(o, "end")) << who << " did not reach its end";
    if (::testing::Test::HasFailure()) {
        std::string all;
        for (const auto& l : o.transcript) all += "  " + l + "\n";
        ADD_FAILURE() << who << "'s transcript:\n" << all;
    }
}

std::string mac_hex(const NetMac& m) { return hex(m.data(), 6); }

std::string mac_text_of(const NetMac& m) {
    char text[kMacTextLength];
    EtherNtostr(m.data(), text);
    return text;
}

// --- The lobby and a stream between two programs ----------------------------------

const std::vector<size_t> kBlocks = {534, 1, 100, 8, 16, 300, 534, 2};

// A hosts, B joins; they exchange blocks of kBlocks over a stream (B's sends
// split in 7-byte writes and coalesced three at a time at A; A's answers, each
// block reversed, split in 5 and coalesced two at a time at B); B leaves, A stops.
void host_a(int pause) {
    up("KAS1A");
    const int id = start_matching(kMatchingHost);
    const int listener = PtpListen(kA.data(), 1, 1024, 150000, 50, 5, 0);
    CHECK(listener > 0);
    CHECK(wait_for([] { return seen(kMatchingRequest, kB); }, 10000000));
    host_pause(pause == 1);
    const uint8_t opt[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    CHECK(MatchingSelectTarget(id, kB.data(), 8, opt) == 0);
    CHECK(wait_for([] { return seen(kMatchingEstablished, kB); }, 5000000));
    NetMac peer{};
    uint16_t port = 0;
    const int s = PtpAccept(listener, peer.data(), &port, 10000000, 0);
    CHECK(s > 0);
    note("accepted %s", mac_hex(peer).c_str());
    console::test::split_sends(s, 5);
    console::test::coalesce_receives(s, 3);
    for (size_t n : kBlocks) {
        std::vector<uint8_t> b = recv_exact(s, n);
        note("A got %zu bytes %s", b.size(), b.size() <= 8 ? hex(b.data(), b.size()).c_str() : "");
        host_pause(pause == 1 && n == 100);
        std::reverse(b.begin(), b.end());
        CHECK(send_all(s, b));
    }
    CHECK(wait_for([] { return seen(kMatchingLeave, kB); }, 10000000));
    console::DelayThread(2000000);
    CHECK(MatchingStop(id) == 0);
    note("stopped");
    CHECK(PtpClose(s, 0) == 0);
    console::DelayThread(100000);
}

void entrant_b(int pause) {
    up("KAS1A");
    const int id = start_matching(kMatchingEntrant);
    CHECK(wait_for([] { return seen(kMatchingHello, kA); }, 5000000));
    char name[kNicknameLength];
    CHECK(AdhocctlGetNameByAddr(kA.data(), name) == 0);
    note("host's nickname %s", name);
    // The host's announcement in the folder of the scope, every name hex-encoded.
    const std::string product = "0:TEST00001", group("KAS1A\0\0\0", 8);
    std::ifstream f(g_dir + "/" + hex(g_key.data(), g_key.size()) + "/" + hex(product.data(), product.size()) + "-" +
                    hex(group.data(), 8) + "/" + hex(kA.data(), 6));
    std::string announced;
    for (std::string line; std::getline(f, line);)
        if (line.rfind("port ", 0) != 0) announced += line + ";";
    note("announced %s", announced.c_str());
    CHECK(MatchingSelectTarget(id, kA.data(), 0, nullptr) == 0);
    CHECK(wait_for([] { return seen(kMatchingEstablished, kA); }, 10000000));
    host_pause(pause == 2);
    const int s = PtpOpen(kB.data(), 0, kA.data(), 1, 1024, 150000, 50, 0);
    CHECK(s > 0);
    CHECK(PtpConnect(s, 10000000, 0) == 0);
    note("connected");
    console::test::split_sends(s, 7);
    console::test::coalesce_receives(s, 2);
    uint8_t seed = 1;
    for (size_t n : kBlocks) {
        const std::vector<uint8_t> b = pattern(n, seed++);
        CHECK(send_all(s, b));
        host_pause(pause == 2 && n == 8);
        std::vector<uint8_t> back = recv_exact(s, n);
        std::reverse(back.begin(), back.end());
        CHECK(back == b);
        note("B got %zu bytes back", back.size());
    }
    CHECK(MatchingCancelTarget(id, kA.data()) == 0);
    note("left");
    CHECK(wait_for([] { return seen(kMatchingBye, kA); }, 5000000));
    int code = 0;
    uint8_t byte;
    int len = 1;
    code = PtpRecv(s, &byte, &len, 1000000, 0);
    note("after the host closed: %08x", static_cast<uint32_t>(code));
    PtpClose(s, 0);
}

std::vector<Outcome> lobby_pair(int pause) {
    return run_consoles({{kA, "ALPHA", [pause] { host_a(pause); }}, {kB, "BRAVO", [pause] { entrant_b(pause); }}});
}

std::vector<std::string> matching_rows(const Outcome& o) {
    std::vector<std::string> rows;
    for (const auto& t : texts(o))
        if (t.rfind("event ", 0) == 0) rows.push_back(t);
    return rows;
}

TEST(Loopback, MatchingRowsAndStreamsAcrossProcesses) {
    const auto r = lobby_pair(0);
    expect_clean(r[0], "A");
    expect_clean(r[1], "B");
    const std::string a = mac_hex(kA), b = mac_hex(kB);
    // The delivery table, row by row, across the two programs.
    EXPECT_EQ(matching_rows(r[0]), (std::vector<std::string>{
                                       "event 2 from " + b + " data ",        // B asks to join
                                       "event 7 from " + b + " data ",        // established
                                       "event 3 from " + b + " data ",        // B left the established link
                                   }));
    EXPECT_EQ(matching_rows(r[1]), (std::vector<std::string>{
                                       "event 1 from " + a + " data ",        // the host's hellos
                                       "event 6 from " + a + " data 0102030405060708",
                                       "event 7 from " + a + " data ",
                                       "event 1 from " + a + " data ",        // listed again after leaving
                                       "event 10 from " + a + " data ",       // the host stopped
                                   }));
    EXPECT_TRUE(has(r[1], "host's nickname ALPHA"));
    EXPECT_TRUE(has(r[1], "announced mac 00:01:02:0a:0b:0c;nickname 414c504841;group 4b41533141000000;mode 1;"));
    EXPECT_TRUE(has(r[0], "accepted " + b));  // the accept reports the connecting side's MAC
    // Every block arrived whole both ways, in order, through splits and coalescing.
    for (size_t n : kBlocks) {
        EXPECT_TRUE(has(r[1], "B got " + std::to_string(n) + " bytes back")) << n;
    }
    EXPECT_TRUE(has(r[0], "A got 1 bytes 02"));
    EXPECT_TRUE(has(r[0], "A got 8 bytes 040b121920272e35"));
    EXPECT_TRUE(has(r[1], "after the host closed: " + [] {
        char t[16];
        std::snprintf(t, sizeof t, "%08x", static_cast<uint32_t>(kErrorPeerClosed));
        return std::string(t);
    }()));
}

// The clocks in lockstep: the console times of every exchange are the same in
// every run, whichever program the host machine slows down.
TEST(Loopback, TranscriptIsTheSameInEveryRun) {
    const auto first = lobby_pair(0);
    expect_clean(first[0], "A");
    expect_clean(first[1], "B");
    const struct {
        const char* what;
        int pause;
    } kRuns[] = {{"again", 0}, {"A's host slow", 1}, {"B's host slow", 2}};
    for (const auto& run : kRuns) {
        SCOPED_TRACE(run.what);
        const auto again = lobby_pair(run.pause);
        EXPECT_EQ(again[0].transcript, first[0].transcript);
        EXPECT_EQ(again[1].transcript, first[1].transcript);
    }
}

// A receive's time-out fires only when the peer is silent in console time: a
// host that is slow for a moment keeps the other console's clock back.
TEST(Loopback, TimeOutOnlyWhenThePeerIsTrulySilent) {
    const auto r = run_consoles({
        {kA, "ALPHA",
         [] {
             const int s = accept_stream();
             console::DelayThread(4000000);
             usleep(300000);  // the host keeps this console still for a while
             CHECK(send_all(s, pattern(10, 3)));
             note("sent");
             // Silent from here on, though alive.
             console::DelayThread(8000000);
         }},
        {kB, "BRAVO",
         [] {
             const int s = open_stream_to_a();
             note("connected");
             int code = -1;
             const auto got = recv_exact(s, 10, 5000000, &code);
             note("first receive %08x %zu", static_cast<uint32_t>(code), got.size());
             const uint64_t t = console::now_us();
             recv_exact(s, 1, 5000000, &code);
             note("second receive %08x after %llu us", static_cast<uint32_t>(code),
                  static_cast<unsigned long long>(console::now_us() - t));
         }},
    });
    expect_clean(r[0], "A");
    expect_clean(r[1], "B");
    EXPECT_TRUE(has(r[1], "first receive 00000000 10"));
    char timed_out[64];
    std::snprintf(timed_out, sizeof timed_out, "second receive %08x after 5000000 us",
                  static_cast<uint32_t>(kErrorTimedOut));
    EXPECT_TRUE(has(r[1], timed_out));
    // B's data came after A sent it, in console time.
    auto time_of = [](const Outcome& o, const std::string& prefix) -> uint64_t {
        for (const auto& l : o.transcript)
            if (l.find(prefix) == l.find(' ') + 1) return std::stoull(l);
        return 0;
    };
    EXPECT_GE(time_of(r[1], "first receive"), time_of(r[0], "sent"));
    EXPECT_GT(time_of(r[0], "sent"), 4000000u);
}

// The rendezvous folder's faults file: each of a console's faults begins at
// its vertical blank (here B's receives are split from the start, its
// streams break at frame 60 and its wireless switch is turned off at frame
// 90); a line that is no fault is left out, and another console's lines are
// not this console's.
TEST(Loopback, FaultsFileBeginsEachFaultOfThisConsoleAtItsFrame) {
    const auto r = run_consoles({
        {kA, "ALPHA",
         [] {
             const int s = accept_stream();
             CHECK(send_all(s, pattern(12, 5)));
             console::DelayThread(2000000);
             note("switch %d", WlanGetSwitchState());
         }},
        {kB, "BRAVO",
         [] {
             const std::string folder = g_dir + "/" + hex(g_key.data(), g_key.size());
             std::filesystem::create_directories(folder);
             std::ofstream(folder + "/faults")
                 << "# what goes wrong, and for whom\n"
                 << mac_text_of(kB) << " 0 split-receives 3\n"
                 << mac_text_of(kB) << " 0 teleport\n"
                 << mac_text_of(kB) << " 60 drop-streams\n"
                 << mac_text_of(kB) << " 90 switch-off   # the player's thumb\n"
                 << mac_text_of(kC) << " 0 switch-off\n";
             const int s = open_stream_to_a();
             console::DelayThread(200000);
             uint8_t buf[64];
             int n = sizeof buf;
             CHECK(PtpRecv(s, buf, &n, 1000000, 0) == 0);
             note("received %d", n);
             note("switch %d", WlanGetSwitchState());
             while (console::now_us() < 1010000) console::DelayThread(10000);
             n = 1;
             note("send after frame 60 gives %08x", static_cast<uint32_t>(PtpSend(s, buf, &n, 0, 1)));
             while (console::now_us() < 1510000) console::DelayThread(10000);
             note("switch %d", WlanGetSwitchState());
         }},
    });
    expect_clean(r[0], "A");
    expect_clean(r[1], "B");
    const auto b = texts(r[1]);
    char broken[64];
    std::snprintf(broken, sizeof broken, "send after frame 60 gives %08x", static_cast<uint32_t>(kErrorPeerClosed));
    EXPECT_EQ(b, (std::vector<std::string>{"received 3", "switch 1", broken, "switch 0", "end"}));
    EXPECT_TRUE(has(r[0], "switch 1"));
}

// A peer whose process is killed: the stream gives the closed-peer code and
// the matching link times out (event 8), without a hang.
TEST(Loopback, KilledPeerGivesClosedPeerAndKeepAliveLoss) {
    const auto r = run_consoles({
        {kA, "ALPHA",
         [] {
             up("KAS1A");
             const int id = start_matching(kMatchingHost);
             const int listener = PtpListen(kA.data(), 1, 1024, 150000, 50, 5, 0);
             CHECK(wait_for([] { return seen(kMatchingRequest, kB); }, 10000000));
             CHECK(MatchingSelectTarget(id, kB.data(), 0, nullptr) == 0);
             const int s = PtpAccept(listener, nullptr, nullptr, 10000000, 0);
             CHECK(send_all(s, pattern(4, 9)));
             for (;;) console::DelayThread(100000);  // until killed
         }},
        {kB, "BRAVO",
         [] {
             up("KAS1A");
             const int id = start_matching(kMatchingEntrant);
             CHECK(wait_for([] { return seen(kMatchingHello, kA); }, 5000000));
             CHECK(MatchingSelectTarget(id, kA.data(), 0, nullptr) == 0);
             CHECK(wait_for([] { return seen(kMatchingEstablished, kA); }, 10000000));
             const int s = PtpOpen(kB.data(), 0, kA.data(), 1, 1024, 150000, 50, 0);
             CHECK(PtpConnect(s, 10000000, 0) == 0);
             CHECK(recv_exact(s, 4).size() == 4);
             kill(g_pids[0], SIGKILL);
             const uint64_t killed = console::now_us();
             int code = 0;
             for (;;) {
                 uint8_t b[16];
                 int len = sizeof b;
                 code = PtpRecv(s, b, &len, 0, kPtpNoWait);
                 if (code != kErrorWouldBlock) break;
                 console::DelayThread(10000);
             }
             note("receive %08x", static_cast<uint32_t>(code));
             CHECK(wait_for([] { return seen(kMatchingTimeout, kA); }, 10000000));
             note("keep-alive lost");
             for (const Seen& e : g_events) {
                 CHECK(e.event != kMatchingBye);
                 // The keep-alive tries run out first.
                 if (e.event == kMatchingTimeout) CHECK(e.time_us - killed >= 2500000);
             }
         }},
    });
    EXPECT_TRUE(WIFSIGNALED(r[0].status) && WTERMSIG(r[0].status) == SIGKILL);
    expect_clean(r[1], "B");
    char closed[32];
    std::snprintf(closed, sizeof closed, "receive %08x", static_cast<uint32_t>(kErrorPeerClosed));
    EXPECT_TRUE(has(r[1], closed));
    EXPECT_TRUE(has(r[1], "keep-alive lost"));
}

// Consoles of different scopes never meet: a host and an entrant that differ
// in rendezvous key, group or product.
TEST(Loopback, DifferentScopesNeverMeet) {
    const struct {
        const char* what;
        std::string key_b;
        std::string group_b;
        const AdhocctlProduct* product_b;
        bool meet;
    } kRows[] = {
        {"same scope", "", "KAS1A", &nettest::kProduct, true},
        {"other key", "another-test-run", "KAS1A", &nettest::kProduct, false},
        {"other group", "", "KAS2A", &nettest::kProduct, false},
        {"other product", "", "KAS1A", &kOther, false},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.what);
        Console a{kA, "ALPHA", [] {
                      up("KAS1A");
                      start_matching(kMatchingHost);
                      console::DelayThread(3000000);
                  }};
        Console b{kB, "BRAVO", [&row] {
                      up(row.group_b, *row.product_b);
                      start_matching(kMatchingEntrant);
                      console::DelayThread(3000000);
                      char name[kNicknameLength];
                      note("hello %d name %d", seen(kMatchingHello, kA) ? 1 : 0,
                           AdhocctlGetNameByAddr(kA.data(), name) == 0 ? 1 : 0);
                  }};
        if (!row.key_b.empty()) {
            b.key = row.key_b + "-" + std::to_string(getpid());
            a.consoles = b.consoles = 1;  // alone in each rendezvous
        }
        const auto r = run_consoles({a, b});
        expect_clean(r[0], "A");
        expect_clean(r[1], "B");
        EXPECT_TRUE(has(r[1], row.meet ? "hello 1 name 1" : "hello 0 name 0"));
    }
}

// Three programs: a host and two entrants, each accepted, all in one lockstep;
// the same transcript in a second run.
TEST(Loopback, ThreeProcesses) {
    auto host = [] {
        up("KAS1A");
        const int id = start_matching(kMatchingHost);
        for (const NetMac* m : {&kB, &kC}) {
            CHECK(wait_for([m] { return seen(kMatchingRequest, *m); }, 10000000));
            CHECK(MatchingSelectTarget(id, m->data(), 1, &(*m)[5]) == 0);
        }
        CHECK(wait_for([] { return seen(kMatchingEstablished, kB) && seen(kMatchingEstablished, kC); }, 5000000));
        console::DelayThread(500000);
        CHECK(MatchingStop(id) == 0);
        console::DelayThread(500000);
    };
    auto entrant = [](int delay_us) {
        return [delay_us] {
            up("KAS1A");
            const int id = start_matching(kMatchingEntrant);
            console::DelayThread(delay_us);
            CHECK(wait_for([] { return seen(kMatchingHello, kA); }, 5000000));
            CHECK(MatchingSelectTarget(id, kA.data(), 0, nullptr) == 0);
            CHECK(wait_for([] { return seen(kMatchingBye, kA); }, 10000000));
        };
    };
    const std::vector<Console> three = {{kA, "ALPHA", host}, {kB, "BRAVO", entrant(1300000)},
                                        {kC, "CHARLIE", entrant(100000)}};
    const auto first = run_consoles(three);
    for (const auto& o : first) expect_clean(o, "console");
    EXPECT_EQ(matching_rows(first[1]),
              (std::vector<std::string>{"event 1 from " + mac_hex(kA) + " data ",
                                        "event 6 from " + mac_hex(kA) + " data 0f",
                                        "event 7 from " + mac_hex(kA) + " data ",
                                        "event 10 from " + mac_hex(kA) + " data "}));
    EXPECT_EQ(matching_rows(first[2]),
              (std::vector<std::string>{"event 1 from " + mac_hex(kA) + " data ",
                                        "event 6 from " + mac_hex(kA) + " data 12",
                                        "event 7 from " + mac_hex(kA) + " data ",
                                        "event 10 from " + mac_hex(kA) + " data "}));
    const auto again = run_consoles(three);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(again[i].transcript, first[i].transcript) << i;
}

// What a test sends a console's loopback port: a frame (body length, type,
// body) and a well-formed hello of another MAC.
std::string frame_bytes(uint32_t len, uint8_t type, const std::string& body) {
    std::string f;
    for (int i = 0; i < 4; ++i) f.push_back(static_cast<char>((len >> (8 * i)) & 0xff));
    f.push_back(static_cast<char>(type));
    return f + body;
}

const NetMac kStranger = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05};

std::string stranger_hello() {
    std::string hello;
    for (uint32_t v : {0x424c4e43u, 1u})
        for (int i = 0; i < 4; ++i) hello.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    hello.append(reinterpret_cast<const char*>(kStranger.data()), 6);
    return frame_bytes(14, 1, hello);
}

// A host stream to the console of `mac` in the rendezvous (dir, key), once
// that console has announced its port; -1 when it never does.
int connect_to_console(const std::string& dir, const std::string& key, const NetMac& mac) {
    const std::string file = dir + "/" + hex(key.data(), key.size()) + "/" + mac_hex(mac);
    long port = 0;
    for (int i = 0; i < 2000 && port == 0; ++i) {
        std::ifstream f(file);
        if (!(f >> port)) {
            port = 0;
            usleep(5000);
        }
    }
    if (port <= 0) return -1;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Damaged input on a console's loopback port: the link is dropped and the
// console goes on; nothing it reads is trusted.
TEST(Loopback, DamagedFramesDropTheLinkOnly) {
    const std::string hello = stranger_hello();
    const struct {
        const char* what;
        std::string bytes;
    } kRows[] = {
        {"bad magic", frame_bytes(14, 1, std::string(14, 'x'))},
        {"huge length", frame_bytes(0xffffffffu, 3, "")},
        {"unknown type", frame_bytes(0, 99, "")},
        {"event before hello", frame_bytes(8, 4, std::string(8, '\0'))},
        {"report of too many peers", hello + frame_bytes(12, 2, std::string(8, '\0') + "\xff\xff\xff\x00")},
        {"truncated event", hello + frame_bytes(3, 4, "abc")},
        {"stream data to no stream", hello + frame_bytes(14, 8, std::string(8, '\x01') + "\x07\x00\x00\x00zz")},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.what);
        const std::string dir = harness::temp_dir("rendezvous");
        const std::string key = "damaged-" + std::to_string(getpid()) + "-" + std::to_string(++g_rendezvous);
        const std::string done = dir + "/done";
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            alarm(60);
            console::test::set_local_mac(kB);
            set_loopback_rendezvous({key, dir, 1});
            const auto r = harness::run_console([&] {
                up("KAS1A");
                // Runs until the test has sent its bytes, and a little more.
                while (!std::filesystem::exists(done)) {
                    console::DelayThread(16000);
                    usleep(2000);
                }
                console::DelayThread(1000000);
            });
            _exit(r.exit_code == 0 ? 0 : 7);
        }
        const int fd = connect_to_console(dir, key, kB);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(send(fd, row.bytes.data(), row.bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(row.bytes.size()));
        usleep(50000);
        close(fd);
        std::ofstream(done).put('1');
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

// A linked peer that sends a frame longer than any a console sends is
// dropped as soon as the frame's header is in; one that sends a frame's
// header and never its whole body is dropped 5 s (host time) later, though
// it keeps its stream open and sends a byte now and then. Either way the
// console says why the peer leaves, and its clock, held for the peer until
// then, goes on: the console reaches its end while the peer still holds its
// stream.
TEST(Loopback, FrameTooLongOrWithoutItsBodyEndsTheLink) {
    constexpr uint8_t kReport = 2, kMatch = 4, kOpen = 5, kData = 8;
    const std::string damaged = "sent a damaged frame";
    const std::string no_body = "sent a frame whose body did not come within 5 s of host time";
    const struct {
        const char* what;
        std::string bytes;
        bool trickle;  // a byte of the body every 100 ms after the bytes, never the whole body
        const std::string& why;
    } kRows[] = {
        {"a matching event of 64771 bytes", frame_bytes(64771, kMatch, ""), false, damaged},
        {"a matching event one byte longer than its data allows", frame_bytes(8 + 1 + kMatchingMaxData + 1, kMatch, ""),
         false, damaged},
        {"a clock report longer than 64 peers' counts", frame_bytes(8 + 4 + 64 * 22 + 1, kReport, ""), false, damaged},
        {"stream data one byte longer than a write", frame_bytes(8 + 4 + 4096 + 1, kData, ""), false, damaged},
        {"a stream's preamble with no body", frame_bytes(20, kOpen, ""), false, no_body},
        {"stream data whose body trickles in and never ends", frame_bytes(8 + 4 + 4096, kData, std::string(8, '\0')),
         true, no_body},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.what);
        const std::string dir = harness::temp_dir("rendezvous");
        const std::string key = "unfinished-" + std::to_string(getpid()) + "-" + std::to_string(++g_rendezvous);
        const std::string sent = dir + "/sent", errors = dir + "/errors", end = dir + "/end";
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            alarm(30);
            if (!std::freopen(errors.c_str(), "w", stderr)) _exit(8);
            console::test::set_local_mac(kB);
            set_loopback_rendezvous({key, dir, 1});
            const auto r = harness::run_console([&] {
                up("KAS1A");
                while (!std::filesystem::exists(sent)) {
                    console::DelayThread(16000);
                    usleep(2000);
                }
                console::DelayThread(1000000);
                std::ofstream(end).put('1');
            });
            std::fflush(stderr);
            _exit(r.exit_code == 0 ? 0 : 7);
        }
        const int fd = connect_to_console(dir, key, kB);
        ASSERT_GE(fd, 0);
        const std::string bytes = stranger_hello() + row.bytes;
        ASSERT_EQ(send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
        std::ofstream(sent).put('1');
        // The stream stays open until the console has ended.
        int status = 0;
        for (int i = 0; waitpid(pid, &status, WNOHANG) == 0; ++i) {
            if (row.trickle && i < 4000) send(fd, "\0", 1, MSG_NOSIGNAL);
            usleep(100000);
        }
        close(fd);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_TRUE(std::filesystem::exists(end));
        std::ifstream f(errors);
        const std::string said((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_NE(said.find("the console " + mac_text_of(kStranger) + " " + row.why + ": it leaves the rendezvous"),
                  std::string::npos)
            << said;
    }
}

}  // namespace
