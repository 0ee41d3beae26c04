// The lockstep exchange: frame stamps and the pad layer's words without a
// partner; then a two-console game with a scripted partner: a press at frame F
// acts at F + 7 on both consoles, a corrupted unit is dropped and the game goes
// on in step, a silent partner ends the game on the reply time-out, and the
// per-frame entry's results. Also the status word set once, a player's
// received word and the loading word.
#include <functional>

#include "shell/wireless/tests/net_exchange_support.h"

namespace {

using namespace nettest;

NetInputRecord pad(int16_t a, uint8_t kind = kRecordPad) { return {a, 0, 0, kind}; }

TEST(NetInputSync, StampsAreFramePlusDelayAndTheFirstRecordOfAStampStays) {
    harness::run_console([] {
        game_up();
        net_session_block_reset();
        net_queues_clear();
        struct Case {
            int frame;
            NetInputRecord record;
            int queue;      // -1: not accepted
            int stamp;
            int16_t wordA;  // word A the queue then holds for the stamp
        };
        const Case cases[] = {
            {0, pad(0x1111), 0, 7, 0x1111},
            {0, pad(0x2222), 0, 7, 0x1111},                     // a second one for the stamp
            {0, pad(0x3333, kRecordForcedStart), 0, 7, 0x1111},  // kinds 0 and 1 share the queue
            {0, {10, 0x0EEE, 0, kRecordControl}, 1, 7, 10},
            {0, {12, 0, 0, kRecordControl}, 1, 7, 10},
            {250, pad(0x4444), 0, 1, 0x4444},  // 250 + 7 wraps to 1
            {255, pad(0x5555), 0, 6, 0x5555},
            {3, pad(0x6666, 2), -1, 10, 0},    // other kinds are not taken
        };
        for (const Case& c : cases) {
            net_session.frame = c.frame;
            net_session.queued = 0;
            net_queue_packet(&c.record);
            EXPECT_EQ(net_session.queued, c.queue >= 0 ? 1 : 0) << c.frame;
            const NetInputRecord* r = net_ring_find(&net_send_queues[c.queue >= 0 ? c.queue : 0], c.stamp);
            if (c.queue < 0) {
                EXPECT_EQ(r, nullptr);
                continue;
            }
            ASSERT_NE(r, nullptr) << c.frame;
            EXPECT_EQ(r->wordA, c.wordA) << c.frame;
        }
    });
}

TEST(NetInputSync, CommandAndMarkerArePostedOnce) {
    harness::run_console([] {
        game_up();
        net_session_block_reset();
        net_post_command(0);
        EXPECT_EQ(net_get_command(), 0);
        net_post_command(12);
        net_post_command(13);
        net_post_marker(kMarkerLeave);
        net_post_marker(net_marker_seen(1));
        net_post_marker(0);
        EXPECT_EQ(net_get_command(), 12);
        EXPECT_EQ(net_get_marker(), kMarkerLeave);
        // The common code reads and clears them under its own names.
        EXPECT_EQ(net_get_error(), 12);
        EXPECT_EQ(net_get_status2(), kMarkerLeave);
        net_clear_error();
        net_clear_status();
        net_post_command(13);
        EXPECT_EQ(net_get_command(), 13);
        EXPECT_EQ(net_get_marker(), 0);
        // Pending marks are taken only after the handshake.
        net_set_handshake(1);
        EXPECT_EQ(net_mark_flag, 1);
        net_mark_pending(1);
        net_mark_pending(5);
        EXPECT_EQ(net_take_pending(1), 0);
        net_set_handshake(0);
        EXPECT_EQ(net_take_pending(1), 1);
        EXPECT_EQ(net_take_pending(1), 0);
        net_mark_pending(2);  // outside a handshake: not marked
        EXPECT_EQ(net_take_pending(2), 0);
    });
}

TEST(NetInputSync, TheStatusWordIsSetOnceAndAPlayersReceivedWordIsItsCommand) {
    harness::run_console([] {
        game_up();
        net_session_block_reset();
        // Set once: the first code stays until 0 clears it.
        net_set_error_once(12);
        net_set_error_once(10);
        EXPECT_EQ(net_get_error(), 12);
        net_set_error_once(0);
        EXPECT_EQ(net_get_error(), 0);
        net_set_error_once(13);
        EXPECT_EQ(net_get_error(), 13);
        net_set_error_once(0);

        // A player's received word: the command of its control record for
        // the current frame; a pad record, another frame, a player without a
        // connection or outside 0-3 give 0.
        net_session.frame = 40;
        net_peers[1].state = kPeerConnected;
        net_peers[2].state = kPeerConnected;
        net_ring_push(&net_recv_rings[1], {12, 0, 40, kRecordControl});
        net_ring_push(&net_recv_rings[2], {static_cast<int16_t>(0xFFF7), 0, 40, kRecordPad});
        net_ring_push(&net_recv_rings[3], {13, 0, 40, kRecordControl});
        EXPECT_EQ(net_get_input(1), 12);
        EXPECT_EQ(net_get_input(2), 0);
        EXPECT_EQ(net_get_input(3), 0) << "no connection";
        EXPECT_EQ(net_get_input(-1), 0);
        EXPECT_EQ(net_get_input(4), 0);
        net_session.frame = 41;
        EXPECT_EQ(net_get_input(1), 0);
        net_session_block_reset();
    });
}

TEST(NetInputSync, TheLoadingWordStandsAroundAStageLoad) {
    harness::run_console([] {
        net_session_block_reset();
        EXPECT_EQ(net_loading(), 0);
        net_loading_begin();
        EXPECT_EQ(net_loading(), 1);
        net_loading_end();
        EXPECT_EQ(net_loading(), 0);
        net_loading_begin();
        net_session_block_reset();
        EXPECT_EQ(net_loading(), 0) << "a new session starts without a load";
    });
}

TEST(NetInputSync, PrefillAndTheRecordChosenForAFrame) {
    harness::run_console([] {
        game_up();
        net_session_init(1);
        net_prefill_queues();
        EXPECT_EQ(net_session.send_frame, 7);
        EXPECT_EQ(net_session.first_pass, 1);
        for (int f = 0; f < 7; ++f)
            for (int p = 0; p < 3; ++p) {
                const NetInputRecord* r = net_ring_find(&net_recv_rings[p], f);
                ASSERT_NE(r, nullptr);
                EXPECT_EQ(r->wordA, -1);
                EXPECT_EQ(r->kind, kRecordPad);
            }
        EXPECT_EQ(net_ring_find(&net_recv_rings[0], 7), nullptr);
        // Frame 7: pad, control with a marker, forced START; which goes to whom.
        struct Case {
            NetInputRecord pad_record, control;
            int control_only;
            uint8_t kind;  // of the record chosen; 255 none
            int16_t wordA;
        };
        const Case cases[] = {
            {pad(0x1234), {0, 0, 0, 16}, 0, kRecordPad, 0x1234},
            {pad(0x1234), {0, kMarkerLeave, 0, 16}, 0, kRecordControl, 0},
            {pad(0x1234), {12, 0, 0, 16}, 0, kRecordControl, 12},
            {pad(0x1234), {0, 0, 0, 16}, 1, kRecordControl, 0},
            {pad(-9, kRecordForcedStart), {12, 0, 0, 16}, 1, kRecordForcedStart, -9},
        };
        for (const Case& c : cases) {
            net_prefill_queues();
            net_session.frame = 0;
            net_queue_packet(&c.pad_record);
            net_queue_packet(&c.control);
            net_peers[1].control_only = c.control_only;
            const NetInputRecord* r = net_input_for_frame(1, 7);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->kind, c.kind);
            EXPECT_EQ(r->wordA, c.wordA);
        }
        net_peers[1].control_only = 0;
        EXPECT_EQ(net_input_for_frame(1, 9), nullptr);
    });
}

TEST(NetInputSync, FirstErrorIsKeptAndWhichErrorsEndTheGame) {
    harness::run_console([] {
        game_up();
        struct Case {
            int32_t player, code, peer_state, local;
            int fatal;
        };
        const Case cases[] = {
            {1, kNetTimedOut, kPeerConnected, 0, 1},
            {1, kNetTimedOut, kPeerLeaving, 0, 1},
            {1, kNetTimedOut, kPeerGoneA, 0, 0},
            {1, kNetTimedOut, kPeerGoneB, 0, 0},
            {1, kNetTimedOut, kPeerFree, 0, 0},   // a player not (or no longer) known
            {0, kNetSwitchOff, kPeerFree, 0, 1},  // the local player needs no peer
            {-1, kNetTimedOut, kPeerConnected, 0, 0},
        };
        for (const Case& c : cases) {
            net_session_block_reset();
            SystemDataRef sd;
            sd->localPlayer = c.local;
            if (c.player >= 0) net_peers[c.player].state = c.peer_state;
            net_record_error(c.player, c.code);
            net_record_error(2, kNetSwitchOff);  // later errors are dropped
            net_record_error(3, 5);              // and a non-negative one is none
            EXPECT_EQ(net_error.player, c.player);
            EXPECT_EQ(net_error.code, c.code);
            EXPECT_EQ(net_error_is_fatal(), c.fatal) << c.player << " " << c.peer_state;
        }
    });
}

// This console and the partner in a running pairwise game.
struct Game {
    ScriptedPeer peer{kEntrantMac, "ENTRANT"};
    int ps = 0;
    std::optional<Partner> partner;
    std::vector<NetInputRecord> applied_partner;  // player 1's record at each of our frames
    std::vector<NetInputRecord> applied_local;
    int pressed_at = -1;  // our frame when the press was read

    void up() {
        connect_entrant(peer, &ps);
        ASSERT_EQ(net_session_start(), 1);
        static uint8_t buffers[2][32];
        psx_pad_init_buffers(buffers[0], buffers[1]);
        partner.emplace(peer, ps);
    }
    // One frame of the game loop: the exchange, then the pad read.
    int32_t frame(const std::optional<NetInputRecord>& press = std::nullopt) {
        const int32_t r = net_frame_sync();
        if (r == kSyncFrame) {
            const NetInputRecord* mine = net_find_input(0);
            const NetInputRecord* theirs = net_find_input(1);
            applied_local.push_back(mine ? *mine : NetInputRecord{0, 0, 0, 99});
            applied_partner.push_back(theirs ? *theirs : NetInputRecord{0, 0, 0, 99});
        }
        if (press) {
            pressed_at = net_session.frame;
            net_queue_packet(&*press);
        }
        psx_pad_update();
        return r;
    }
};

TEST(NetInputSync, PressAtFrameFActsAtFramePlus7OnBothConsoles) {
    harness::run_console([] {
        Game g;
        ASSERT_NO_FATAL_FAILURE(g.up());
        g.partner->start();
        // The first exchange sends nothing: the pair is not queued yet.
        ASSERT_EQ(g.frame(), kSyncFrame);
        EXPECT_EQ(net_session.frame, 1);
        EXPECT_EQ(net_session.send_frame, 7);
        const int kPressFrame = 40;
        for (int f = 1; f < 300; ++f) {
            std::optional<NetInputRecord> press;
            if (f == kPressFrame) press = NetInputRecord{static_cast<int16_t>(0xFFBF), 0, 0, 0};
            ASSERT_EQ(g.frame(press), kSyncFrame) << f;
            if (f == 100) {
                // The partner's view, before its frame numbers come round again.
                for (int a = kPressFrame + 6; a <= kPressFrame + 10; ++a) {
                    ASSERT_TRUE(g.partner->ours(a).has_value());
                    EXPECT_EQ(g.partner->ours(a)->wordA == static_cast<int16_t>(0xFFBF), a == kPressFrame + 8) << a;
                }
            }
        }
        g.partner->stop();
        // Our frame numbers went round past 255; every frame's records are the ones sent.
        ASSERT_EQ(g.applied_partner.size(), 300u);
        for (size_t i = 0; i < g.applied_partner.size(); ++i) {
            const int f = static_cast<int>(i + 1) & 0xFF;
            const NetInputRecord want = i + 1 < 7 ? NetInputRecord{-1, 0, static_cast<uint8_t>(f), 0} : g.partner->own(f);
            EXPECT_TRUE(same(g.applied_partner[i], want)) << "frame " << f;
        }
        ASSERT_EQ(g.pressed_at, kPressFrame + 1);
        const int acts = g.pressed_at + 7;  // applied_local[k] is frame k + 1
        for (int f = acts - 2; f <= acts + 2; ++f) {
            const bool pressed = f == acts;
            EXPECT_EQ(g.applied_local[f - 1].wordA == static_cast<int16_t>(0xFFBF), pressed) << f;
        }
        EXPECT_EQ(net_session.exchanged, 120);
        EXPECT_EQ(net_corrupted_count(), 0);
        net_close_all();
    });
}

// A unit damaged in place, or bytes that are no unit (3 stray bytes put the
// stream out of step with the 8-byte units): the bad stretch is dropped with
// one diagnostic, the walker takes up the units after it, and the lost records
// are sent again.
TEST(NetInputSync, CorruptedUnitIsDroppedAndTheGameGoesOnInStep) {
    constexpr uint64_t kNone = ~uint64_t{0};
    struct Case {
        const char* name;
        uint64_t offset;  // byte of the stream we receive that comes inverted
        int stray_at;     // the partner's send that 3 stray bytes come before
    };
    const Case cases[] = {
        {"a record byte", 8 * 20 + 4, -1},
        {"a checksum byte", 8 * 33 + 1, -1},
        {"3 stray bytes", kNone, 20},
    };
    for (const Case& c : cases) {
        harness::run_console([&] {
            Game g;
            ASSERT_NO_FATAL_FAILURE(g.up());
            if (c.offset != kNone) console::test::corrupt_received_byte(net_peers[1].socket, c.offset);
            g.partner->stray_at = c.stray_at;
            g.partner->stray = {0x5A, 0xA5, 0x3C};
            g.partner->start();
            for (int f = 0; f < 150; ++f) ASSERT_EQ(g.frame(), kSyncFrame) << c.name << " " << f;
            g.partner->stop();
            EXPECT_EQ(net_corrupted_count(), 1) << c.name;
            EXPECT_GE(g.partner->rewinds(), 1) << c.name;  // we asked for the lost record again
            for (size_t i = 0; i < g.applied_partner.size(); ++i) {
                const int f = static_cast<int>(i + 1) & 0xFF;
                const NetInputRecord want = f < 7 ? NetInputRecord{-1, 0, static_cast<uint8_t>(f), 0} : g.partner->own(f);
                EXPECT_TRUE(same(g.applied_partner[i], want)) << c.name << " frame " << f;
            }
            for (size_t i = 0; i + 1 < g.applied_local.size(); ++i) {
                const int f = static_cast<int>(i + 1);
                if (!g.partner->ours(f).has_value()) continue;
                EXPECT_TRUE(same(*g.partner->ours(f), g.applied_local[i])) << c.name << " frame " << f;
            }
            net_close_all();
        });
    }
}

// How the stream cuts or joins the partner's writes, or delays them, changes
// nothing in what each frame applies.
TEST(NetInputSync, UnitsSplitCoalescedOrDelayedChangeNothing) {
    struct Case {
        const char* name;
        int write_cut;
        std::function<void(int socket)> fault;
    };
    const Case cases[] = {
        {"writes cut every 3 bytes", 3, [](int) {}},
        {"writes cut every 5 bytes", 5, [](int) {}},
        {"three writes as one", 0, [](int s) { console::test::coalesce_receives(s, 3); }},
        {"latency and jitter", 0, [](int) { console::test::set_net_latency(30000, 20000, 7); }},
    };
    for (const Case& c : cases) {
        harness::run_console([&] {
            Game g;
            ASSERT_NO_FATAL_FAILURE(g.up());
            c.fault(net_peers[1].socket);
            g.partner->write_cut = c.write_cut;
            g.partner->start();
            for (int f = 0; f < 200; ++f) ASSERT_EQ(g.frame(), kSyncFrame) << c.name << " " << f;
            g.partner->stop();
            EXPECT_EQ(net_corrupted_count(), 0) << c.name;
            for (size_t i = 0; i < g.applied_partner.size(); ++i) {
                const int f = static_cast<int>(i + 1) & 0xFF;
                const NetInputRecord want = i + 1 < 7 ? NetInputRecord{-1, 0, static_cast<uint8_t>(f), 0} : g.partner->own(f);
                EXPECT_TRUE(same(g.applied_partner[i], want)) << c.name << " frame " << f;
            }
            console::test::set_net_latency(0, 0);
            net_close_all();
        });
    }
}

TEST(NetInputSync, SilentPartnerEndsTheGameOnTheReplyTimeOut) {
    harness::run_console([] {
        Game g;
        ASSERT_NO_FATAL_FAILURE(g.up());
        g.partner->start();
        for (int f = 0; f < 30; ++f) ASSERT_EQ(g.frame(), kSyncFrame) << f;
        g.partner->stop();
        g.peer.kill();
        // The frames the partner sent ahead still complete; then the wait runs out.
        int32_t r = kSyncFrame;
        int frames = 0;
        uint64_t last = console::now_us();
        while (r == kSyncFrame && frames < 20) {
            last = console::now_us();
            r = net_sync_with_peer();
            ++frames;
        }
        EXPECT_EQ(r, 0);
        EXPECT_LE(frames, 9);
        EXPECT_GE(console::now_us() - last, 35000u * 200u);
        EXPECT_EQ(net_error.player, 1);
        EXPECT_EQ(net_error.code, kNetTimedOut);
        net_close_all();
    });
    // Through the per-frame entry: 12, the game ended for this console.
    harness::run_console([] {
        Game g;
        ASSERT_NO_FATAL_FAILURE(g.up());
        g.partner->start();
        for (int f = 0; f < 30; ++f) ASSERT_EQ(g.frame(), kSyncFrame) << f;
        g.partner->stop();
        g.peer.kill();
        int32_t r = kSyncFrame;
        for (int calls = 0; r == kSyncFrame && calls < 20; ++calls) r = g.frame();
        EXPECT_EQ(r, kSyncFailed);
        SystemDataRef sd;
        EXPECT_EQ(sd->playerState[0], 4);
        EXPECT_EQ(sd->playMode, 2);
        EXPECT_EQ(net_lobby().quit_player, -1);  // taken by the quit's save request
        EXPECT_EQ(net_peers[1].socket, -1);
        EXPECT_EQ(g.frame(), kSyncNoGame);
    });
}

TEST(NetInputSync, FrameSyncResults) {
    // No wireless game: 0, and the leave words are cleared.
    harness::run_console([] {
        game_up();
        net_session.leaving = 1;
        net_set_handshake(1);
        EXPECT_EQ(net_frame_sync(), kSyncNoGame);
        EXPECT_EQ(net_session.leaving, 0);
        EXPECT_EQ(net_session.handshake, 0);
    });
    // A suspended game completes its frames without an exchange.
    harness::run_console([] {
        Game g;
        ASSERT_NO_FATAL_FAILURE(g.up());
        net_session.suspended = 1;
        const int before = net_session.frame;
        EXPECT_EQ(net_frame_sync(), kSyncFrame);
        EXPECT_EQ(net_session.frame, before);
        net_close_all();
    });
    // The wireless switch turned off: 12, the session ended.
    harness::run_console([] {
        Game g;
        ASSERT_NO_FATAL_FAILURE(g.up());
        g.partner->start();
        ASSERT_EQ(g.frame(), kSyncFrame);
        console::test::set_wlan_switch(0);
        EXPECT_EQ(g.frame(), kSyncFailed);
        g.partner->stop();
        SystemDataRef sd;
        EXPECT_EQ(sd->playerState[0], 4);
        EXPECT_EQ(sd->playMode, 2);
        EXPECT_EQ(net_session.mode, 0);
        EXPECT_EQ(net_error.code, 0);
        EXPECT_EQ(net_peers[1].socket, -1);
        EXPECT_EQ(g.frame(), kSyncNoGame);
        console::test::set_wlan_switch(1);
    });
}

}  // namespace

namespace {

using namespace nettest;

// Three consoles in a ring: this one (player 0) and scripted players 1 and 2,
// each sending its record for frame f + 7 in our frame f.
TEST(NetInputSync, RingExchangeCompletesAFrameWithEveryPlayersRecord) {
    harness::run_console([] {
        console::test::set_local_mac(kHostMac);
        game_up();
        ASSERT_EQ(net_init(), 1);
        ASSERT_EQ(net_adhocctl_connect(kHostGroup.c_str()), 1);
        ScriptedPeer p1(kEntrantMac, "ONE"), p2(kOtherMac, "TWO");
        p1.connect(kHostGroup);
        p2.connect(kHostGroup);
        net_session_init(2);
        EXPECT_EQ(net_session.mode, 3);
        ASSERT_GT(net_ptp_listen(), 0);
        const int s1 = p1.connect_to(kHostMac, 1);
        const int s2 = p2.connect_to(kHostMac, 1);
        ASSERT_GT(s1, 0);
        ASSERT_GT(s2, 0);
        ASSERT_EQ(net_connect_peer(0, kEntrantMac.data(), 1), 1);
        ASSERT_EQ(net_connect_peer(0, kOtherMac.data(), 2), 1);
        ASSERT_EQ(net_session_start(), 1);
        static uint8_t buffers[2][32];
        psx_pad_init_buffers(buffers[0], buffers[1]);
        auto script = [](int player, int f) {
            return NetInputRecord{static_cast<int16_t>(player << 12 | f), 0, static_cast<uint8_t>(f), 0};
        };
        auto send_for = [&](int f) {
            ASSERT_EQ(p1.send(s1, unit_bytes(script(1, f))), 8);
            ASSERT_EQ(p2.send(s2, unit_bytes(script(2, f))), 8);
        };
        send_for(7);
        std::vector<uint8_t> got1, got2;
        for (int f = 1; f <= 50; ++f) {
            ASSERT_NO_FATAL_FAILURE(send_for(f + 7));
            ASSERT_EQ(net_frame_sync(), kSyncFrame) << f;
            ASSERT_EQ(net_session.frame, f);
            for (int p = 1; p <= 2; ++p) {
                const NetInputRecord* r = net_find_input(p);
                ASSERT_NE(r, nullptr) << f;
                EXPECT_EQ(r->wordA, f < 7 ? -1 : script(p, f).wordA) << p << " " << f;
            }
            psx_pad_update();
            const auto a = p1.recv(s1), b = p2.recv(s2);
            got1.insert(got1.end(), a.begin(), a.end());
            got2.insert(got2.end(), b.begin(), b.end());
        }
        // Both neighbours hear from us, in whole units with their checksums.
        for (const auto* got : {&got1, &got2}) {
            ASSERT_FALSE(got->empty());
            EXPECT_EQ(got->size() % 8, 0u);
            for (size_t i = 0; i + 8 <= got->size(); i += 8)
                EXPECT_EQ(checksum16(got->data() + i + 2, 6), static_cast<uint16_t>((*got)[i] | (*got)[i + 1] << 8));
        }
        EXPECT_EQ(net_corrupted_count(), 0);
        net_close_all();
    });
}

}  // namespace
