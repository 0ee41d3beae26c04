// The transport with a scripted console as player 1: the record stores and
// their frame numbers, blocks in both directions with their checksum, blocks
// split over two receives or coalesced into one, a corrupted block, a peer
// that went silent, the receive buffer's limit and the receive thread.
#include "shell/wireless/tests/net_exchange_support.h"

namespace {

using namespace nettest;

NetInputRecord rec(int16_t a, uint8_t frame, uint8_t kind = 0) { return {a, 0, frame, kind}; }

TEST(NetTransport, RecordRingKeepsSixteenNewestFirstAndWrapsAfter255) {
    harness::run_console([] {
        NetRecordRing ring;
        net_ring_reset(&ring);
        for (const NetInputRecord& r : ring.slots) {
            EXPECT_EQ(r.wordA, -1);
            EXPECT_EQ(r.frame, 255);
        }
        EXPECT_EQ(net_ring_find(&ring, 255), nullptr);  // a cleared slot is no record
        // Frames 250..255 then 0..12: 19 records, the three oldest dropped.
        for (int i = 0; i < 19; ++i) net_ring_push(&ring, rec(static_cast<int16_t>(i), static_cast<uint8_t>((250 + i) & 0xFF)));
        struct Case {
            int frame;
            int wordA;  // -100: none
        };
        const Case cases[] = {{12, 18}, {0, 6}, {255, 5}, {253, 3}, {252, -100}, {250, -100}, {13, -100}, {-1, -100}, {256, -100}};
        for (const Case& c : cases) {
            const NetInputRecord* r = net_ring_find(&ring, c.frame);
            if (c.wordA == -100) {
                EXPECT_EQ(r, nullptr) << c.frame;
            } else {
                ASSERT_NE(r, nullptr) << c.frame;
                EXPECT_EQ(r->wordA, c.wordA) << c.frame;
            }
        }
        EXPECT_EQ(ring.slots[0].frame, 12);
        EXPECT_EQ(net_next_frame(255), 0);
        // The control queue's cleared slots carry word A 0.
        net_queues_clear();
        EXPECT_EQ(net_send_queues[1].slots[3].wordA, 0);
        EXPECT_EQ(net_send_queues[0].slots[3].wordA, -1);
    });
}

TEST(NetTransport, BlocksCarryTheirChecksumAndArriveWhole) {
    harness::run_console([] {
        ScriptedPeer peer(kEntrantMac, "ENTRANT");
        int ps = 0;
        ASSERT_NO_FATAL_FAILURE(connect_entrant(peer, &ps));
        ASSERT_EQ(net_session_start(), 1);
        // Out: checksum little-endian, then the payload, in one send.
        const std::vector<uint8_t> ack = {0xFF, 0xFF};
        ASSERT_EQ(net_send_block(ack.data(), 2, 1), 1);
        wait_us(1000);
        EXPECT_EQ(peer.recv(ps), (std::vector<uint8_t>{0x00, 0x00, 0xFF, 0xFF}));
        const std::vector<uint8_t> payload = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        ASSERT_EQ(net_send_block(payload.data(), 12, 1), 1);
        wait_us(1000);
        EXPECT_EQ(peer.recv(ps), block_bytes(payload));
        // In: the block is delivered once; a second wait for one times out.
        ASSERT_EQ(peer.send(ps, block_bytes(payload)), 14);
        std::vector<uint8_t> got(12);
        ASSERT_EQ(net_recv_block(got.data(), 12, 1), 1);
        EXPECT_EQ(got, payload);
        const uint64_t t = console::now_us();
        EXPECT_EQ(net_recv_block(got.data(), 12, 1), 0);
        EXPECT_GT(console::now_us() - t, 5000000u);
        // No such player or no socket.
        EXPECT_EQ(net_send_block(payload.data(), 12, 4), 0);
        EXPECT_EQ(net_send_block(payload.data(), 12, 2), 0);
        EXPECT_EQ(net_recv_block(got.data(), 12, -1), 0);
        net_close_all();
    });
}

// A block or several blocks as the stream brings them: over two receives,
// or two blocks in one. Every block must come out whole and in order.
TEST(NetTransport, BlocksSplitOrCoalescedAcrossReceivesStayInStep) {
    struct Case {
        const char* name;
        std::vector<size_t> cuts;  // byte counts of the sender's writes
        int drains_between;        // receive-thread passes between writes
    };
    const std::vector<uint8_t> a(100, 0x11), b(40, 0x22);
    std::vector<uint8_t> stream = block_bytes(a);
    const auto bb = block_bytes(b);
    stream.insert(stream.end(), bb.begin(), bb.end());  // 102 + 42 bytes
    const Case cases[] = {
        {"one write", {144}, 0},
        {"split inside the checksum", {1, 143}, 3},
        {"split inside the first payload", {60, 84}, 3},
        {"second block's checksum with the first", {103, 41}, 3},
        {"byte by byte", std::vector<size_t>(144, 1), 1},
    };
    for (const Case& c : cases) {
        harness::run_console([&] {
            ScriptedPeer peer(kEntrantMac, "ENTRANT");
            int ps = 0;
            ASSERT_NO_FATAL_FAILURE(connect_entrant(peer, &ps));
            ASSERT_EQ(net_session_start(), 1);
            size_t at = 0;
            for (size_t n : c.cuts) {
                ASSERT_EQ(peer.send(ps, std::vector<uint8_t>(stream.begin() + static_cast<long>(at), stream.begin() + static_cast<long>(at + n))),
                          static_cast<int>(n));
                at += n;
                wait_us(600 * static_cast<uint32_t>(c.drains_between));
            }
            std::vector<uint8_t> got_a(100), got_b(40);
            EXPECT_EQ(net_recv_block(got_a.data(), 100, 1), 1) << c.name;
            EXPECT_EQ(got_a, a) << c.name;
            EXPECT_EQ(net_recv_block(got_b.data(), 40, 1), 1) << c.name;
            EXPECT_EQ(got_b, b) << c.name;
            EXPECT_EQ(net_corrupted_count(), 0) << c.name;
            net_close_all();
        });
    }
}

TEST(NetTransport, CorruptedBlockIsDroppedAndTheWaitEndsOnItsTimeOut) {
    harness::run_console([] {
        ScriptedPeer peer(kEntrantMac, "ENTRANT");
        int ps = 0;
        ASSERT_NO_FATAL_FAILURE(connect_entrant(peer, &ps));
        ASSERT_EQ(net_session_start(), 1);
        console::test::corrupt_received_byte(net_peers[1].socket, 7);
        const std::vector<uint8_t> payload(20, 0x5A);
        ASSERT_EQ(peer.send(ps, block_bytes(payload)), 22);
        std::vector<uint8_t> got(20, 0);
        const uint64_t t = console::now_us();
        EXPECT_EQ(net_recv_block(got.data(), 20, 1), 0);
        EXPECT_GT(console::now_us() - t, 5000000u);
        EXPECT_LT(console::now_us() - t, 5100000u);
        EXPECT_EQ(got, std::vector<uint8_t>(20, 0));
        EXPECT_GE(net_corrupted_count(), 1);
        // The next block, sent whole, is taken.
        ASSERT_EQ(peer.send(ps, block_bytes(payload)), 22);
        EXPECT_EQ(net_recv_block(got.data(), 20, 1), 1);
        EXPECT_EQ(got, payload);
        net_close_all();
    });
}

TEST(NetTransport, SilentPeerEndsTheBlockWaitsOnTheirTimeOut) {
    harness::run_console([] {
        ScriptedPeer peer(kEntrantMac, "ENTRANT");
        int ps = 0;
        ASSERT_NO_FATAL_FAILURE(connect_entrant(peer, &ps));
        ASSERT_EQ(net_session_start(), 1);
        // The peer takes nothing: the sends fill its buffer, then wait.
        std::vector<uint8_t> big(1000, 0x33);
        uint64_t t = console::now_us();
        EXPECT_EQ(net_send_block(big.data(), 1000, 1), 1);
        EXPECT_EQ(net_send_block(big.data(), 1000, 1), 0);
        EXPECT_GT(console::now_us() - t, 5000000u);
        // A peer gone silent: the receive waits out its 5 s.
        peer.kill();
        std::vector<uint8_t> got(8);
        t = console::now_us();
        EXPECT_EQ(net_recv_block(got.data(), 8, 1), 0);
        EXPECT_GT(console::now_us() - t, 5000000u);
        EXPECT_LT(console::now_us() - t, 8000000u);
        net_close_all();
    });
}

TEST(NetTransport, ReceiveBufferTakesAtMost1024BytesAndKeepsTheRest) {
    harness::run_console([] {
        ScriptedPeer peer(kEntrantMac, "ENTRANT");
        int ps = 0;
        ASSERT_NO_FATAL_FAILURE(connect_entrant(peer, &ps));
        // No receive thread: the test drains by hand.
        const int s = net_peers[1].socket;
        std::vector<uint8_t> data(1024);
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
        ASSERT_EQ(peer.send(ps, data), 1024);
        wait_us(1000);
        NetBuffer& b = net_recv_buffers[1];
        net_buffer_clear(&b);
        EXPECT_EQ(net_recv_available(s, &b), 1);
        EXPECT_EQ(b.length, 1024);
        EXPECT_EQ(std::vector<uint8_t>(b.data, b.data + 1024), data);
        ASSERT_EQ(peer.send(ps, {1, 2, 3}), 3);
        wait_us(1000);
        EXPECT_EQ(net_recv_available(s, &b), 1);  // no room: nothing taken, the buffer still full
        EXPECT_EQ(b.length, 1024);
        EXPECT_EQ(b.data[1023], data[1023]);
        net_buffer_consume(&b, 1020);
        EXPECT_EQ(net_recv_available(s, &b), 1);
        EXPECT_EQ(std::vector<uint8_t>(b.data, b.data + b.length),
                  (std::vector<uint8_t>{data[1020], data[1021], data[1022], data[1023], 1, 2, 3}));
        net_buffer_consume(&b, b.length);
        EXPECT_EQ(net_recv_available(s, &b), 0);
        EXPECT_EQ(net_recv_available(-1, &b), -1);
        net_close_all();
    });
}

// Input units after bytes that are no unit (a stream that lost or gained a
// few) or after a unit damaged in place: the walker drops the bad stretch up
// to the next good unit, with one diagnostic for each stretch, and takes every
// unit after it; what cannot be judged yet, or is shorter than a unit, waits
// in the buffer for the bytes that follow.
TEST(NetTransport, UnitWalkerResynchronisesAfterBytesThatAreNoUnit) {
    constexpr int U = -1, Damaged = -2;  // a good unit; a unit with one byte inverted
    struct Case {
        const char* name;
        std::vector<int> layout;  // n >= 0: n stray bytes; U, Damaged: the next unit
        int stretches;            // corrupted stretches dropped
        int kept;                 // bytes left in the buffer
    };
    const Case cases[] = {
        {"3 stray bytes, then 8 units", {3, U, U, U, U, U, U, U, U}, 1, 0},
        {"7 stray bytes between the second and third unit", {U, U, 7, U, U, U, U, U, U}, 1, 0},
        {"two stretches", {U, 1, U, U, U, 13, U, U, U, U}, 2, 0},
        {"a unit damaged in place", {U, U, Damaged, U, U, U, U, U}, 1, 0},
        {"8 units, then 5 bytes of a unit to come", {U, U, U, U, U, U, U, U, 5}, 0, 5},
    };
    const uint8_t stray[16] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0,
                               0x0F, 0x1E, 0x2D, 0x3C, 0x4B, 0x5A, 0x69, 0x78};
    NetBuffer& b = net_recv_buffers[1];
    int units = 0;  // units appended so far; unit i carries word A 0x100 + i and frame i
    auto append = [&](const std::vector<int>& layout) {
        for (int part : layout) {
            if (part >= 0) {
                ASSERT_TRUE(net_buffer_append(&b, stray, part));
                continue;
            }
            std::vector<uint8_t> u = unit_bytes(rec(static_cast<int16_t>(0x100 + units), static_cast<uint8_t>(units)));
            if (part == Damaged) u[4] ^= 0xFF;
            ASSERT_TRUE(net_buffer_append(&b, u.data(), static_cast<int32_t>(u.size())));
            ++units;
        }
    };
    std::vector<NetInputRecord> got;
    auto walk = [&] {
        return net_units_take(
            1, [](int32_t, const NetInputRecord& r, void* to) { static_cast<std::vector<NetInputRecord>*>(to)->push_back(r); },
            &got);
    };
    // The units taken: every good one in order (a damaged one is not taken).
    auto expect_taken = [&](const std::vector<int>& layout, const char* name) {
        std::vector<int> want;
        int i = 0;
        for (int part : layout) {
            if (part == U) want.push_back(i);
            if (part < 0) ++i;
        }
        ASSERT_EQ(got.size(), want.size()) << name;
        for (size_t k = 0; k < want.size(); ++k) {
            EXPECT_EQ(got[k].wordA, 0x100 + want[k]) << name << " unit " << k;
            EXPECT_EQ(got[k].frame, want[k]) << name << " unit " << k;
        }
    };
    harness::run_console([&] {
        for (const Case& c : cases) {
            net_session_block_reset();
            net_buffer_clear(&b);
            units = 0;
            got.clear();
            append(c.layout);
            EXPECT_EQ(walk(), c.stretches) << c.name;
            EXPECT_EQ(net_corrupted_count(), c.stretches) << c.name;
            expect_taken(c.layout, c.name);
            EXPECT_EQ(b.length, c.kept) << c.name;
        }
        // Stray bytes and a unit that cannot be judged alone: nothing is taken
        // until the units after it have come; the stretch is reported once.
        net_session_block_reset();
        net_buffer_clear(&b);
        units = 0;
        got.clear();
        append({5, U});
        EXPECT_EQ(walk(), 1);
        EXPECT_TRUE(got.empty());
        append({U, U, U, U, U, U, U});
        EXPECT_EQ(walk(), 0);
        EXPECT_EQ(net_corrupted_count(), 1);
        expect_taken({U, U, U, U, U, U, U, U}, "judged once the units after it came");
        EXPECT_EQ(b.length, 0);
        net_buffer_clear(&b);
        net_session_block_reset();
    });
}

TEST(NetTransport, PartialSendResumesWithTheBytesNotYetSent) {
    harness::run_console([] {
        ScriptedPeer peer(kEntrantMac, "ENTRANT");
        int ps = 0;
        ASSERT_NO_FATAL_FAILURE(connect_entrant(peer, &ps));
        const int s = net_peers[1].socket;
        console::test::split_sends(s, 300);
        std::vector<uint8_t> data(700);
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
        net_buffer_clear(&net_send_buffer);
        ASSERT_TRUE(net_buffer_append(&net_send_buffer, data.data(), 700));
        int32_t r = 0;
        int tries = 0;
        while ((r = net_send_pending(s)) == 0 && ++tries < 10) {}
        EXPECT_EQ(r, 1);
        wait_us(1000);
        EXPECT_EQ(peer.recv(ps), data);
        EXPECT_FALSE(net_buffer_append(&net_send_buffer, data.data(), 400));  // 700 + 400 > 1024
        EXPECT_EQ(net_send_pending(-1), -1);
        net_close_all();
    });
}

TEST(NetTransport, ConnectOnlyInPhase10AndOnlyTheExpectedConsole) {
    harness::run_console([] {
        ScriptedPeer peer(kEntrantMac, "ENTRANT");
        ScriptedPeer other(kOtherMac, "OTHER");
        console::test::set_local_mac(kHostMac);
        game_up();
        ASSERT_EQ(net_init(), 1);
        ASSERT_EQ(net_adhocctl_connect(kHostGroup.c_str()), 1);
        peer.connect(kHostGroup);
        other.connect(kHostGroup);
        // Outside phase 10 the peer is not touched.
        net_session_block_reset();
        EXPECT_EQ(net_connect_peer(0, kEntrantMac.data(), 1), 0);
        EXPECT_EQ(net_peers[1].state, kPeerFree);
        net_session_init(1);
        ASSERT_GT(net_ptp_listen(), 0);
        // Another console connects first: it is not taken.
        EXPECT_GT(other.connect_to(kHostMac, 1), 0);
        const int ps = peer.connect_to(kHostMac, 1);
        ASSERT_GT(ps, 0);
        ASSERT_EQ(net_connect_peer(0, kEntrantMac.data(), 1), 1);
        EXPECT_EQ(net_peers[1].state, kPeerConnected);
        EXPECT_EQ(net_lobby().connect_role, 0);
        ASSERT_EQ(net_send_block("\xFF\xFF", 2, 1), 1);
        wait_us(1000);
        EXPECT_EQ(peer.recv(ps).size(), 4u);
        // Nobody else to connect: the accept gives up after the block time-out.
        const uint64_t t = console::now_us();
        EXPECT_EQ(net_connect_peer(0, kOtherMac.data(), 2), 0);
        EXPECT_GE(console::now_us() - t, 5000000u);
        net_close_all();
        EXPECT_EQ(net_peers[1].socket, -1);
        EXPECT_EQ(net_session.listen_socket, -1);
    });
}

TEST(NetTransport, ReceiveThreadRunsFromStartToStopAndStopsOnce) {
    harness::run_console([] {
        game_up();
        net_recv_thread_stop();  // never started: nothing
        EXPECT_EQ(net_session.thread_id, -1);
        ASSERT_EQ(net_recv_thread_start(), 0);
        const int id = net_session.thread_id;
        EXPECT_GT(id, 0);
        EXPECT_EQ(net_recv_thread_start(), 0);  // already running
        EXPECT_EQ(net_session.thread_id, id);
        net_recv_thread_stop();
        EXPECT_EQ(net_session.thread_running, 0);
        EXPECT_EQ(net_session.thread_id, -1);
        net_recv_thread_stop();
    });
}

}  // namespace
