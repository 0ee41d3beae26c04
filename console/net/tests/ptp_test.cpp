// Point-to-point streams between this console and a scripted peer: order and
// reliability, partial sends, the would-block and time-out results, the MAC an
// accept reports, the end of a link, and the hooks that split, coalesce,
// corrupt and delay what travels.
#include <numeric>

#include "console/net/tests/net_test_support.h"
#include "testing/harness/run_console.h"

namespace {

using namespace console::net;
using namespace nettest;
using console::test::ScriptedPeer;

// The peer's MAC is both given to ScriptedPeer and named in PtpOpen; the two must agree for a
// connect to find the peer.
const NetMac kPeer = {0x00, 0x01, 0x02, 0x0A, 0x0B, 0x0C};

// Values count up from `start` and wrap after 255, so pattern(3000) repeats every 256 bytes. A
// lost run of 256 would leave the remaining values in step, and only the length in a whole-vector
// comparison would show it.
std::vector<uint8_t> pattern(size_t n, uint8_t start = 0) {
    std::vector<uint8_t> v(n);
    std::iota(v.begin(), v.end(), start);
    return v;
}

// This console connected to the peer's listener on port 1: {local socket, peer socket}.
std::pair<int, int> connect_to_peer(ScriptedPeer& peer) {
    const NetMac me = local_mac();
    // The listener has to exist before the connect, and the accept comes after it. The checks are
    // EXPECT because ASSERT returns without a value, which a function returning a pair cannot do.
    EXPECT_GT(peer.listen(1), 0);
    // 1024 is the buffer size the partial-send test counts on; 150000 and 50 are the retry
    // interval in microseconds and the retry count, together the 7.5 s after which a silent link
    // ends.
    const int s = PtpOpen(me.data(), 0, kPeer.data(), 1, 1024, 150000, 50, 0);
    EXPECT_GT(s, 0);
    EXPECT_EQ(PtpConnect(s, 10000000, 0), 0);
    const int ps = peer.accept();
    EXPECT_GT(ps, 0);
    return {s, ps};
}

// What a non-blocking receive gives now: the bytes, or the code in `code`.
std::vector<uint8_t> recv_now(int s, int* code, int room = 1024) {
    std::vector<uint8_t> buf(room);
    int n = room;
    *code = PtpRecv(s, buf.data(), &n, 0, kPtpNoWait);
    // PtpRecv takes the room in `n` and leaves the received count there. On an error the count is
    // ignored and the result is empty, so callers tell "nothing" from "ended" by `code`.
    buf.resize(*code == 0 ? n : 0);
    return buf;
}

TEST(Ptp, OrderedReliableStreamWithPartialSends) {
    harness::run_console([] {
        join("030A0B0C");
        ScriptedPeer peer(kPeer, "PEER");
        peer.connect("030A0B0C");
        auto [s, ps] = connect_to_peer(peer);
        // 3000 bytes through a 1024-byte receive buffer: the sends are partial.
        const std::vector<uint8_t> data = pattern(3000);
        std::vector<uint8_t> got;
        size_t sent = 0;
        std::vector<int> taken;
        while (sent < data.size()) {
            int n = static_cast<int>(data.size() - sent);
            // `n` goes in as the bytes offered and comes back as the bytes taken. The peer reads
            // only in this loop, so a full buffer stays full until the send times out; the branch
            // below then drains it and offers the same bytes again. If each send fills the buffer,
            // the pieces are 1024, 1024 and 952.
            const int r = PtpSend(s, data.data() + sent, &n, 200, 0);
            if (r == kErrorTimedOut) {
                const auto part = peer.recv(ps);
                got.insert(got.end(), part.begin(), part.end());
                continue;
            }
            ASSERT_EQ(r, 0);
            taken.push_back(n);
            sent += n;
        }
        // The last piece is followed by no time-out, so it is still waiting at the peer when the
        // loop ends.
        const auto rest = peer.recv(ps);
        got.insert(got.end(), rest.begin(), rest.end());
        EXPECT_EQ(got, data);
        EXPECT_EQ(taken.front(), 1024);  // the buffer's room, not all 3000
        // The other way round, and a send into a full buffer.
        ASSERT_EQ(peer.send(ps, pattern(1024, 7)), 1024);
        // The refused byte must not enter the stream: the receives below find the 1024 bytes and
        // then nothing.
        EXPECT_EQ(peer.send(ps, {1}), kErrorWouldBlock);
        int code = 0;
        EXPECT_EQ(recv_now(s, &code, 600), pattern(600, 7));
        // The remaining 1024 - 600 = 424 bytes go on where the first receive stopped: 7 + 600 =
        // 607, which as a byte is 95.
        EXPECT_EQ(recv_now(s, &code), pattern(424, static_cast<uint8_t>(7 + 600)));
        EXPECT_EQ(recv_now(s, &code).size(), 0u);
        EXPECT_EQ(code, kErrorWouldBlock);  // an empty receive that may not wait
    });
}

TEST(Ptp, WaitsEndWithTheTimeOutCode) {
    harness::run_console([] {
        join("030A0B0C");
        const NetMac me = local_mac();
        const int l = PtpListen(me.data(), 1, 1024, 150000, 50, 5, 0);
        ASSERT_GT(l, 0);
        // The first listener still holds port 1, so a second one on the same MAC and port is
        // refused.
        EXPECT_EQ(PtpListen(me.data(), 1, 1024, 150000, 50, 5, 0), kErrorPortInUse);
        uint8_t mac[6];
        uint16_t port;
        uint64_t t = console::now_us();
        EXPECT_EQ(PtpAccept(l, mac, &port, 10000000, 0), kErrorTimedOut);
        // An exact comparison: the wait must take the full 10 s on the console's clock and not a
        // microsecond more.
        EXPECT_EQ(console::now_us() - t, 10000000u);
        EXPECT_EQ(PtpAccept(l, mac, &port, 0, kPtpNoWait), kErrorWouldBlock);
        // Nobody listens at the peer's MAC: the connect times out too.
        const int s = PtpOpen(me.data(), 0, kPeer.data(), 1, 1024, 150000, 50, 0);
        t = console::now_us();
        EXPECT_EQ(PtpConnect(s, 10000000, 0), kErrorTimedOut);
        EXPECT_EQ(console::now_us() - t, 10000000u);
        int n = 4;
        // The timed-out connect leaves the socket open but unconnected, which is why the send gets
        // this code while the first close below still succeeds.
        EXPECT_EQ(PtpSend(s, "abcd", &n, 200, 0), kErrorNotConnected);
        EXPECT_EQ(PtpRecv(12345, mac, &n, 0, kPtpNoWait), kErrorBadSocket);
        EXPECT_EQ(PtpClose(s, 0), 0);
        EXPECT_EQ(PtpClose(s, 0), kErrorBadSocket);
    });
}

TEST(Ptp, AcceptReportsTheConnectingSidesRealMac) {
    harness::run_console([] {
        join("030A0B0C");
        const NetMac me = local_mac();
        const int l = PtpListen(me.data(), 1, 1024, 150000, 50, 5, 0);
        ScriptedPeer a(kPeer, "A");
        const NetMac kOther = {0x02, 0, 0, 0, 0, 0x42};
        ScriptedPeer b(kOther, "B");
        a.connect("030A0B0C");
        b.connect("030A0B0C");
        // B connects first although A was created first, so an accept that followed creation order
        // would report the wrong MAC. Both connects are made before any accept and wait at the
        // listener.
        const int sb = b.connect_to(me, 1);
        const int sa = a.connect_to(me, 1);
        ASSERT_GT(sb, 0);
        ASSERT_GT(sa, 0);
        NetMac mac{};
        uint16_t port = 0;
        const int first = PtpAccept(l, mac.data(), &port, 10000000, 0);
        ASSERT_GT(first, 0);
        EXPECT_EQ(mac, kOther);  // in the order they came, each with its own MAC
        EXPECT_GT(port, 0);
        const int second = PtpAccept(l, mac.data(), &port, 10000000, 0);
        ASSERT_GT(second, 0);
        EXPECT_EQ(mac, kPeer);
        // Each accepted socket carries its own console's bytes.
        a.send(sa, {0xAA});
        // Sent in the opposite order to the accepts: had the two streams been swapped, `first`
        // would read 0xAA.
        b.send(sb, {0xBB});
        int code = 0;
        EXPECT_EQ(recv_now(first, &code), std::vector<uint8_t>{0xBB});
        EXPECT_EQ(recv_now(second, &code), std::vector<uint8_t>{0xAA});
    });
}

TEST(Ptp, AnEndedLinkGivesItsOwnCode) {
    struct Case {
        const char* how;
        // Ends the link; given the peer and both socket numbers, of which each case uses what it
        // needs.
        void (*end)(ScriptedPeer& peer, int local, int remote);
        // How long the link outlives `end`, in microseconds; 0 means it has ended when `end`
        // returns.
        uint32_t after_us;
        // False for a dropped link, whose unread bytes are lost, and for the killed peer, whose
        // bytes are read during the wait before the link ends.
        bool data_first;   // what had arrived is still read first
    };
    const Case cases[] = {
        {"peer closes", [](ScriptedPeer& p, int, int r) { p.close(r); }, 0, true},
        {"link dropped", [](ScriptedPeer&, int l, int) { console::test::drop_connection(l); }, 0, false},
        // Silent: the link holds until its retries (50 x 150 ms) have passed.
        {"peer killed", [](ScriptedPeer& p, int, int) { p.kill(); }, 7500000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        harness::run_console([&c] {
            join("030A0B0C");
            ScriptedPeer peer(kPeer, "PEER");
            peer.connect("030A0B0C");
            auto [s, ps] = connect_to_peer(peer);
            peer.send(ps, {1, 2, 3});
            c.end(peer, s, ps);
            int code = 0;
            if (c.after_us > 0) {
                // Stops 1 ms short of the end, at 7499000 us. The link must still behave as a live
                // one there: it gives the bytes that had arrived, then would-block. The last 1000
                // us bring it to the end.
                console::DelayThread(c.after_us - 1000);
                EXPECT_EQ(recv_now(s, &code), (std::vector<uint8_t>{1, 2, 3}));
                recv_now(s, &code);
                EXPECT_EQ(code, kErrorWouldBlock);
                console::DelayThread(1000);
            }
            auto first = recv_now(s, &code);
            if (c.data_first) {
                EXPECT_EQ(first, (std::vector<uint8_t>{1, 2, 3}));
                first = recv_now(s, &code);
            }
            // The code itself is not fixed here, only that it is an error and neither of the two
            // that mean "try again". The send and the blocking receive below must then repeat it.
            EXPECT_LT(code, 0);
            EXPECT_NE(code, kErrorWouldBlock);
            EXPECT_NE(code, kErrorTimedOut);
            int n = 1;
            EXPECT_EQ(PtpSend(s, "x", &n, 200, 0), code);
            // A blocking receive does not wait for a link that has ended.
            std::vector<uint8_t> buf(16);
            n = 16;
            const uint64_t t = console::now_us();
            EXPECT_EQ(PtpRecv(s, buf.data(), &n, 5000000, 0), code);
            // The receive was allowed 5 s; an unchanged clock shows it returned without waiting at
            // all.
            EXPECT_EQ(console::now_us(), t);
        });
    }
}

TEST(Ptp, SplitAndCoalesceHooks) {
    harness::run_console([] {
        join("030A0B0C");
        ScriptedPeer peer(kPeer, "PEER");
        peer.connect("030A0B0C");
        auto [s, ps] = connect_to_peer(peer);
        int code = 0;
        // Sends split: 10 bytes offered, 3 taken each time.
        console::test::split_sends(s, 3);
        const auto data = pattern(10);
        std::vector<int> taken;
        // The loop moves on by what each send took, not by what it offered: 3, 3, 3, then the 1
        // byte left.
        for (size_t at = 0; at < data.size();) {
            int n = static_cast<int>(data.size() - at);
            ASSERT_EQ(PtpSend(s, data.data() + at, &n, 200, 0), 0);
            taken.push_back(n);
            at += n;
        }
        EXPECT_EQ(taken, (std::vector<int>{3, 3, 3, 1}));
        EXPECT_EQ(peer.recv(ps), data);
        // Receives split: one write of 10 arrives as 4, 4, 2.
        console::test::split_receives(s, 4);
        peer.send(ps, data);
        std::vector<size_t> parts;
        // Ends at the first code other than 0, which is would-block once all 10 bytes are read.
        for (auto got = recv_now(s, &code); code == 0; got = recv_now(s, &code)) parts.push_back(got.size());
        EXPECT_EQ(parts, (std::vector<size_t>{4, 4, 2}));
        // Back to unsplit, or the receive of 6 below would be cut at 4 bytes.
        console::test::split_receives(s, 0);
        // Coalesced: three writes of 2 arrive as one receive of 6.
        console::test::coalesce_receives(s, 3);
        peer.send(ps, {1, 2});
        peer.send(ps, {3, 4});
        // Two of the three writes are in, yet the receive reports nothing; the third write
        // releases all 6 bytes together.
        recv_now(s, &code);
        EXPECT_EQ(code, kErrorWouldBlock);
        peer.send(ps, {5, 6});
        EXPECT_EQ(recv_now(s, &code), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    });
}

TEST(Ptp, CorruptByteHookInvertsExactlyThatByte) {
    harness::run_console([] {
        join("030A0B0C");
        ScriptedPeer peer(kPeer, "PEER");
        peer.connect("030A0B0C");
        auto [s, ps] = connect_to_peer(peer);
        // The offset counts through the stream, not within a write: 12 is the fifth byte of the
        // second write, since the first holds 0 to 7. Its value 0x0C arrives as 0xF3.
        console::test::corrupt_received_byte(s, 12);  // in the second write
        peer.send(ps, pattern(8));
        peer.send(ps, pattern(8, 8));
        int code = 0;
        auto got = recv_now(s, &code);
        auto expect = pattern(16);
        expect[12] ^= 0xFF;
        EXPECT_EQ(got, expect);
        // Offset 12 of this write must arrive unchanged, which shows that the hook does not fire
        // again for later data.
        peer.send(ps, pattern(16, 16));  // once only
        EXPECT_EQ(recv_now(s, &code), pattern(16, 16));
    });
}

TEST(Ptp, LatencyAndJitterDelayButNeverReorder) {
    harness::run_console([] {
        join("030A0B0C");
        ScriptedPeer peer(kPeer, "PEER");
        peer.connect("030A0B0C");
        auto [s, ps] = connect_to_peer(peer);
        console::test::set_net_latency(5000, 0);
        peer.send(ps, {9});
        int code = 0;
        recv_now(s, &code);
        EXPECT_EQ(code, kErrorWouldBlock);
        console::DelayThread(5000);
        EXPECT_EQ(recv_now(s, &code), std::vector<uint8_t>{9});
        // The jitter of up to 20000 us is far wider than the 200 us between writes, so delays
        // applied to each write on its own would let later bytes overtake earlier ones.
        console::test::set_net_latency(1000, 20000, 7);
        std::vector<uint8_t> got;
        for (uint8_t i = 0; i < 50; ++i) {
            peer.send(ps, {i});
            console::DelayThread(200);
            // Often nothing has arrived yet; the result is then empty and adds nothing to `got`,
            // so the code needs no check.
            auto part = recv_now(s, &code);
            got.insert(got.end(), part.begin(), part.end());
        }
        // Longer than the largest delay, 1000 + 20000 = 21000 us, so the last write has arrived as
        // well.
        console::DelayThread(30000);
        auto rest = recv_now(s, &code);
        got.insert(got.end(), rest.begin(), rest.end());
        EXPECT_EQ(got, pattern(50));
    });
}

// The hooks take any values: the largest jitter (what a jitter of -1 read
// into the 64-bit word gives) or the largest latency hold the writes of both
// ends back, with no fault.
TEST(Ptp, LargestLatencyOrJitterHoldsAWriteBack) {
    struct Case {
        const char* name;
        uint64_t latency, jitter;
    };
    // These values overflow simple sums: jitter + 1 wraps to 0, and latency + jitter wraps past 64
    // bits. A wrapped arrival time could lie in the past, and the receive below would then get its
    // bytes at once instead of would-block.
    const Case cases[] = {
        {"largest jitter", 0, ~uint64_t{0}},
        {"largest latency and jitter", ~uint64_t{0}, ~uint64_t{0}},
    };
    for (const Case& c : cases) {
        harness::run_console([&] {
            join("030A0B0C");
            ScriptedPeer peer(kPeer, "PEER");
            peer.connect("030A0B0C");
            auto [s, ps] = connect_to_peer(peer);
            // Set only after the connection stands, so that the connect itself is not held back.
            console::test::set_net_latency(c.latency, c.jitter, 3);
            // The delay holds back the arrival, not the sender: the write is taken in full, as is
            // the console's own send below.
            EXPECT_EQ(peer.send(ps, {1, 2}), 2) << c.name;
            int code = 0;
            recv_now(s, &code);
            EXPECT_EQ(code, kErrorWouldBlock) << c.name;
            uint8_t three = 3;
            int n = 1;
            EXPECT_EQ(PtpSend(s, &three, &n, 0, kPtpNoWait), 0) << c.name;
            // The setting names no socket, so it is put back before the next case connects.
            console::test::set_net_latency(0, 0);
        });
    }
}

TEST(Ptp, TrafficLogPerSocket) {
    harness::run_console([] {
        join("030A0B0C");
        ScriptedPeer peer(kPeer, "PEER");
        peer.connect("030A0B0C");
        auto [s, ps] = connect_to_peer(peer);
        console::test::keep_net_logs(true);
        int n = 3;
        ASSERT_EQ(PtpSend(s, "abc", &n, 200, 0), 0);
        peer.send(ps, {'x', 'y'});
        int code = 0;
        recv_now(s, &code);
        // Both directions share one list in the order they happened, and `sent` tells them apart.
        const auto log = console::test::net_traffic(s);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_TRUE(log[0].sent);
        EXPECT_EQ(log[0].bytes, (std::vector<uint8_t>{'a', 'b', 'c'}));
        EXPECT_FALSE(log[1].sent);
        EXPECT_EQ(log[1].bytes, (std::vector<uint8_t>{'x', 'y'}));
    });
}

TEST(Ptp, StreamsStayInsideTheGroup) {
    harness::run_console([] {
        join("030A0B0C");
        ScriptedPeer peer(kPeer, "PEER");
        // The peer listens on the right MAC and port but in another group, so only the group can
        // keep the connect from succeeding.
        peer.connect("KAS7A");
        ASSERT_GT(peer.listen(1), 0);
        const NetMac me = local_mac();
        const int s = PtpOpen(me.data(), 0, kPeer.data(), 1, 1024, 150000, 50, 0);
        EXPECT_EQ(PtpConnect(s, 0, kPtpNoWait), kErrorWouldBlock);
        peer.connect("030A0B0C");
        // The earlier would-block did not spoil the socket: the same one connects once the peer is
        // in the group, to the listener opened before the move.
        EXPECT_EQ(PtpConnect(s, 0, kPtpNoWait), 0);
    });
}

}  // namespace
