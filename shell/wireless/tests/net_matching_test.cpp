// Matching in the lobby with a scripted console on the air: the host takes an
// entrant and sends it its start message, the entrant asks a host and takes
// its player number and game group only from that host, the group names, the
// player ring, and the time-outs of listed hosts.
#include <functional>

#include "shell/wireless/tests/net_test_support.h"

namespace {

using namespace nettest;

TEST(NetMatching, GroupNames) {
    struct Case {
        NetMac mac;
        const char* game_group;
    };
    const Case cases[] = {
        {{0x00, 0x01, 0x02, 0x0A, 0x0B, 0x0C}, "030A0B0C"},
        {{0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00}, "01000000"},  // the sum wraps at 256
        {{0x12, 0x34, 0x56, 0xAB, 0xCD, 0xEF}, "9CABCDEF"},  // upper-case digits
    };
    for (const Case& c : cases) {
        char out[kNetGroupLength];
        net_game_group_name(c.mac.data(), out);
        EXPECT_EQ(std::string(out, kNetGroupLength), c.game_group);
    }
    struct Lobby {
        int32_t title;
        std::string bytes;
    };
    const Lobby lobbies[] = {{7, std::string("KAS7A\0\0\0", 8)}, {18, std::string("KAS18A\0\0", 8)}};
    for (const Lobby& l : lobbies) {
        char out[kNetGroupLength];
        net_lobby_group_name(l.title, out);
        EXPECT_EQ(std::string(out, kNetGroupLength), l.bytes);
    }
}

TEST(NetMatching, PlayerRing) {
    struct Case {
        int32_t local, prev, next;
    };
    const Case cases[] = {{0, 2, 1}, {1, 0, 2}, {2, 1, 0}, {3, -1, -1}, {-1, -1, -1}};
    harness::run_console([&] {
        game_up();
        for (const Case& c : cases) {
            SystemDataRef sd;
            sd->localPlayer = c.local;
            EXPECT_EQ(net_prev_player(), c.prev) << c.local;
            EXPECT_EQ(net_next_player(), c.next) << c.local;
        }
    });
}

TEST(NetMatching, HostAcceptsOneEntrantRefusesTheNextAndSendsTheStartMessage) {
    harness::run_console([] {
        lobby_up(0, 2, kHostMac);
        EXPECT_EQ(std::string(net_lobby().lobby_group, 8), std::string("KAS7A\0\0\0", 8));
        ScriptedPeer entrant(kEntrantMac, "ENTRANT");
        entrant.connect("KAS7A");
        entrant.matching_start(2);
        ASSERT_EQ(entrant.select(kHostMac), 0);
        wait_us(20000);
        ASSERT_NE(net_requester_name(), nullptr);
        EXPECT_STREQ(net_requester_name(), "ENTRANT");
        EXPECT_EQ(net_take_member_change(), 0);

        net_accept_request();
        wait_us(20000);
        EXPECT_EQ(net_joined_count(-1), 1);
        EXPECT_STREQ(net_joined_name(0), "ENTRANT");
        EXPECT_EQ(net_lobby().local.state, kLocalFull);  // two players: one entrant fills the game
        EXPECT_EQ(group_text(net_lobby().game_group), kHostGroup);
        auto seen = told(entrant);
        ASSERT_EQ(numbers(seen), (std::vector<int>{6, 7}));
        EXPECT_EQ(seen[0].data, bytes_of(kHostGroup));  // the acceptance carries the game group

        // A full host cancels the next request at once and does not list it.
        ScriptedPeer late(kOtherMac, "LATE");
        late.connect("KAS7A");
        late.matching_start(2);
        ASSERT_EQ(late.select(kHostMac), 0);
        wait_us(20000);
        EXPECT_EQ(numbers(told(late)), (std::vector<int>{4}));
        EXPECT_EQ(net_found_count(-1), 1);
        EXPECT_EQ(net_requester_name(), nullptr);

        net_host_start_game();
        wait_us(20000);
        seen = told(entrant);
        ASSERT_EQ(numbers(seen), (std::vector<int>{6, 7, 3}));
        EXPECT_EQ(seen[2].data, start_message(1, 1, kEntrantMac));
        EXPECT_EQ(mac_of(net_lobby().player_macs[1]), kEntrantMac);
        EXPECT_EQ(mac_of(net_lobby().player_macs[2]), NetMac{});
        EXPECT_EQ(net_joined_at(0, kMemberStartSent) != nullptr, true);
        SystemDataRef sd;
        EXPECT_EQ(sd->localPlayer, 0);
        // Host 0: its next player is the entrant, and there is no player 2.
        ASSERT_NE(net_next_player_mac(), nullptr);
        EXPECT_EQ(mac_of(net_next_player_mac()), kEntrantMac);
        EXPECT_EQ(net_prev_player_mac(), nullptr);
        net_lobby_close();
    });
}

// Entrants A and B, in that order, ask this host (of three players) to join.
void two_entrants_ask(ScriptedPeer& a, ScriptedPeer& b) {
    lobby_up(0, 3, kHostMac);
    for (ScriptedPeer* p : {&a, &b}) {
        p->connect("KAS7A");
        p->matching_start(2);
        ASSERT_EQ(p->select(kHostMac), 0);
    }
    wait_us(20000);
    ASSERT_EQ(net_found_count(kMemberAsked), 2);
    ASSERT_STREQ(net_requester_name(), "A");
}

TEST(NetMatching, HostSeesAWaitingEntrantWithdrawAndRefusesAnother) {
    harness::run_console([] {
        ScriptedPeer a(kEntrantMac, "A");
        ScriptedPeer b(kOtherMac, "B");
        ASSERT_NO_FATAL_FAILURE(two_entrants_ask(a, b));
        ASSERT_EQ(a.cancel(kHostMac), 0);  // the first requester withdraws
        wait_us(20000);
        EXPECT_EQ(net_take_member_change(), 1);
        EXPECT_EQ(net_take_member_change(), 0);
        EXPECT_STREQ(net_requester_name(), "B");
        net_refuse_request();
        wait_us(20000);
        EXPECT_EQ(numbers(told(b)), (std::vector<int>{4}));
        EXPECT_EQ(net_found_count(-1), 0);
        EXPECT_EQ(net_lobby().local.state, kLocalIdle);
        net_lobby_close();
    });
}

// While the host accepts one entrant (the acceptance not yet established),
// another console that asked withdraws, fails or leaves: only that console is
// dropped, the host goes on accepting the first (and takes no other request
// meanwhile), and the first then joins.
TEST(NetMatching, HostAcceptingAnEntrantKeepsAcceptingWhenAnotherConsoleGoes) {
    struct Case {
        const char* name;
        std::function<void(ScriptedPeer& other)> goes;
    };
    const Case cases[] = {
        {"withdraws its request", [](ScriptedPeer& other) { ASSERT_EQ(other.cancel(kHostMac), 0); }},
        {"fails", [](ScriptedPeer& other) { console::test::inject_matching_error(other.mac()); }},
        {"leaves the air", [](ScriptedPeer& other) { other.matching_stop(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::run_console([&] {
            ScriptedPeer a(kEntrantMac, "A");
            ScriptedPeer b(kOtherMac, "B");
            ASSERT_NO_FATAL_FAILURE(two_entrants_ask(a, b));
            // The acceptance's completion reaches the host only later.
            console::test::delay_matching_events(7, 500000);
            net_accept_request();
            wait_us(20000);
            ASSERT_EQ(net_lobby().local.state, kLocalAccepting) << c.name;
            c.goes(b);
            wait_us(50000);
            EXPECT_EQ(net_lobby().local.state, kLocalAccepting) << c.name;
            EXPECT_EQ(net_found_count(-1), 1) << c.name;
            EXPECT_EQ(net_found_count(kMemberAccepted), 1) << c.name;
            net_accept_request();  // nothing to take while accepting
            EXPECT_EQ(net_found_count(kMemberAccepted), 1) << c.name;
            wait_us(600000);
            EXPECT_EQ(net_joined_count(kMemberJoined), 1) << c.name;
            EXPECT_STREQ(net_joined_name(0), "A") << c.name;
            EXPECT_EQ(net_lobby().local.state, kLocalIdle) << c.name;  // three players: room for one more
            net_lobby_close();
        });
    }
}

TEST(NetMatching, HostKeepsThePositionOfAJoinedEntrantThatLeaves) {
    harness::run_console([] {
        lobby_up(0, 3, kHostMac);
        ScriptedPeer a(kEntrantMac, "A");
        a.connect("KAS7A");
        a.matching_start(2);
        ASSERT_EQ(a.select(kHostMac), 0);
        wait_us(20000);
        net_accept_request();
        wait_us(20000);
        EXPECT_EQ(net_joined_count(kMemberJoined), 1);
        EXPECT_EQ(net_lobby().local.state, kLocalIdle);  // three players: room for one more
        EXPECT_EQ(net_take_left_member(), -1);
        ASSERT_EQ(a.cancel(kHostMac), 0);  // established: the host sees it leave
        wait_us(20000);
        EXPECT_EQ(net_joined_count(-1), 0);
        EXPECT_EQ(net_take_left_member(), 0);
        EXPECT_EQ(net_take_left_member(), -1);
        net_lobby_close();
    });
}

// The entrant asks the host at kHostMac and is accepted.
void entrant_joined(ScriptedPeer& host) {
    host.connect("KAS7A");
    host.matching_start(1);
    wait_us(1500000);  // a hello
    ASSERT_NE(net_host_name(0), nullptr);
    EXPECT_STREQ(net_host_name(0), "HOST");
    EXPECT_EQ(net_request_state(), -1);
    net_request_join(0);
    wait_us(20000);
    EXPECT_EQ(numbers(told(host)), (std::vector<int>{2}));
    EXPECT_EQ(net_request_state(), 0);
    ASSERT_EQ(host.select(mac_of(net_lobby().local.mac), bytes_of(kHostGroup)), 0);
    wait_us(20000);
    EXPECT_EQ(net_request_state(), 1);
    EXPECT_EQ(group_text(net_lobby().game_group), kHostGroup);
}

TEST(NetMatching, EntrantJoinsAHostAndTakesItsPlayerNumber) {
    harness::run_console([] {
        lobby_up(1, 2, kEntrantMac);
        ScriptedPeer host(kHostMac, "HOST");
        entrant_joined(host);
        EXPECT_EQ(net_take_assignment(), 0);  // joined, nothing assigned yet
        ASSERT_EQ(host.cancel(kEntrantMac, start_message(1, 1, kEntrantMac)), 0);
        wait_us(20000);
        EXPECT_EQ(net_take_assignment(), 1);
        SystemDataRef sd;
        EXPECT_EQ(sd->localPlayer, 1);
        EXPECT_EQ(net_lobby().assigned_count, 1);
        EXPECT_EQ(mac_of(net_lobby().player_macs[0]), kHostMac);  // the sender is player 0
        EXPECT_EQ(mac_of(net_lobby().player_macs[1]), kEntrantMac);
        // Two consoles: the entrant connects to the host and accepts nobody.
        ASSERT_NE(net_prev_player_mac(), nullptr);
        EXPECT_EQ(mac_of(net_prev_player_mac()), kHostMac);
        EXPECT_EQ(net_next_player_mac(), nullptr);
        net_lobby_close();
    });
}

TEST(NetMatching, EntrantTakesOnlyValidStartMessages) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        int32_t assignment;  // net_take_assignment afterwards
        int32_t local;       // the local player then
    };
    const Case cases[] = {
        {"player 1 of one entrant", start_message(1, 1, kEntrantMac), 1, 1},
        {"player 2 of two", start_message(2, 2, kOtherMac, kEntrantMac), 1, 2},
        {"a refusal", start_message(255, 0, {}), -1, 0},
        {"a player number above 2", start_message(3, 2, kEntrantMac), -1, 0},
        {"player 2 of a one-entrant game", start_message(2, 1, kEntrantMac), -1, 0},
        {"a count above 2", start_message(1, 3, kEntrantMac), -1, 0},
        {"13 bytes", std::vector<uint8_t>(13, 1), -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::run_console([&c] {
            lobby_up(1, 2, kEntrantMac);
            ScriptedPeer host(kHostMac, "HOST");
            entrant_joined(host);
            ASSERT_EQ(host.cancel(kEntrantMac, c.data), 0);
            wait_us(20000);
            EXPECT_EQ(net_take_assignment(), c.assignment);
            SystemDataRef sd;
            EXPECT_EQ(sd->localPlayer, c.local);
            if (c.assignment < 0) {  // withdrawn: idle again, the host listed again
                EXPECT_EQ(net_request_state(), -1);
                EXPECT_EQ(net_lobby().pending, nullptr);
                EXPECT_EQ(mac_of(net_lobby().player_macs[0]), NetMac{});
            }
            net_lobby_close();
        });
    }
}

TEST(NetMatching, OnlyThePendingHostAssignsThePlayerNumberAndTheGroup) {
    struct Case {
        const char* what;
        int event;
        std::vector<uint8_t> data;
    };
    const Case cases[] = {
        {"a start message", 3, start_message(2, 2, kOtherMac, kOtherMac)},
        {"a game group", 6, bytes_of("FFFFFFFF")},
        {"an established link", 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::run_console([&c] {
            lobby_up(1, 2, kEntrantMac);
            ScriptedPeer rogue(kOtherMac, "ROGUE");
            rogue.connect("KAS7A");
            rogue.matching_start(1);
            ScriptedPeer host(kHostMac, "HOST");
            host.connect("KAS7A");
            host.matching_start(1);
            wait_us(1500000);
            // Ask HOST (not ROGUE), without its acceptance yet.
            for (int32_t n = 0; n < 2; ++n)
                if (net_host_name(n) != nullptr && std::string(net_host_name(n)) == "HOST") net_request_join(n);
            wait_us(20000);
            ASSERT_NE(net_lobby().pending, nullptr);
            const int32_t state = net_lobby().local.state;
            // What the rogue console sends reaches the handler as the platform
            // would hand it over.
            net_entrant_matching_event(net_lobby().matching_id, c.event, kOtherMac.data(),
                                       static_cast<int>(c.data.size()), c.data.data());
            EXPECT_EQ(net_lobby().local.value, 0);
            EXPECT_EQ(net_lobby().local.state, state);
            EXPECT_EQ(group_text(net_lobby().game_group), "");
            for (const auto& m : net_lobby().player_macs) EXPECT_EQ(mac_of(m), NetMac{});
            // The pending host's own answer still counts.
            ASSERT_EQ(host.select(kEntrantMac, bytes_of(kHostGroup)), 0);
            wait_us(20000);
            ASSERT_EQ(host.cancel(kEntrantMac, start_message(1, 1, kEntrantMac)), 0);
            wait_us(20000);
            EXPECT_EQ(group_text(net_lobby().game_group), kHostGroup);
            EXPECT_EQ(net_take_assignment(), 1);
            EXPECT_EQ(mac_of(net_lobby().player_macs[0]), kHostMac);
            net_lobby_close();
        });
    }
}

TEST(NetMatching, ListedHostsTimeOut) {
    struct Case {
        const char* what;
        bool request;       // the entrant asked the host before it went silent
        bool lose_timeout;  // the platform's keep-alive loss (event 8) never arrives
        uint32_t after_us;  // silence before the check
        int32_t result;     // net_check_hosts
        bool listed;        // the host still listed
        int32_t request_state;
    };
    const Case cases[] = {
        {"a listed host within its hello time-out", false, false, 1500000, 0, true, -1},
        {"a listed host past its hello time-out", false, false, 2600000, 0, false, -1},
        {"the asked host, its keep-alive lost", true, false, 3000000, 0, false, -1},
        {"the asked host within the request time-out", true, true, 5000000, 0, true, 0},
        {"the asked host past the request time-out", true, true, 10600000, 1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::run_console([&c] {
            lobby_up(1, 2, kEntrantMac);
            if (c.lose_timeout) console::test::drop_matching_events(8, 1);
            ScriptedPeer host(kHostMac, "HOST");
            host.connect("KAS7A");
            host.matching_start(1);
            wait_us(1100000);
            ASSERT_NE(net_host_name(0), nullptr);
            if (c.request) net_request_join(0);
            host.kill();
            wait_us(c.after_us);
            EXPECT_EQ(net_check_hosts(), c.result);
            EXPECT_EQ(net_found_count(-1) == 1, c.listed);
            EXPECT_EQ(net_request_state(), c.request_state);
            if (c.request_state == -1) {
                EXPECT_EQ(net_lobby().pending, nullptr);
            }
            net_lobby_close();
        });
    }
}

}  // namespace
