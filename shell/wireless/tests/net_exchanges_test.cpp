// From the lobby to the start of a wireless game with a scripted console on
// the air: matching, the game group, the connection, and the exchanges before
// play (packed settings, option table, sharing choice and unlock data, flag
// bytes, session number, key and score records), seen from the host and from
// the entrant; and what a failed or refused block leaves behind.
#include <algorithm>

#include "shell/graphics/option_menu.h"
#include "shell/platform/settings_store.h"
#include "shell/wireless/net_exchanges.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_peers.h"
#include "shell/wireless/net_session.h"
#include "shell/wireless/tests/net_block_peer.h"

namespace {

using namespace nettest;
using fake_game::HighScore;
using Step = BlockPeer;

constexpr int32_t kPackBytes = 8;  // the fake module's packed settings
constexpr int32_t kOptionBytes = kOptionTableBytes;
constexpr int32_t kKeyBytes = GameSettings::kWordsPerPlayer * 4;
constexpr int32_t kScoreBytes = static_cast<int32_t>(sizeof(HighScore) * fake_game::kEntries);

int32_t unlock_length() {
    SystemDataRef sd;
    return sd->cheatSwitches.Count();
}

std::vector<uint8_t> key_record(int32_t base) {
    std::vector<uint8_t> out(kKeyBytes);
    for (int32_t w = 0; w < GameSettings::kWordsPerPlayer; ++w) {
        const int32_t v = base + w;
        std::memcpy(out.data() + 4 * w, &v, 4);
    }
    return out;
}

std::vector<uint8_t> score_record(const std::vector<uint32_t>& scores) {
    std::vector<uint8_t> out(kScoreBytes);
    for (size_t i = 0; i < scores.size(); ++i) {
        HighScore h{scores[i], {static_cast<uint16_t>('A' + i), 0, 0, 0}};
        std::memcpy(out.data() + i * sizeof h, &h, sizeof h);
    }
    return out;
}

std::vector<uint32_t> scores_of(const HighScore (&table)[fake_game::kEntries]) {
    std::vector<uint32_t> out;
    for (const HighScore& h : table) out.push_back(h.score);
    return out;
}

// The five best of both tables, best first.
std::vector<uint32_t> merged(std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end(), std::greater<>());
    a.resize(fake_game::kEntries);
    return a;
}

std::vector<int32_t> words_of(const int32_t* p, int n) { return std::vector<int32_t>(p, p + n); }

std::vector<int32_t> words_of(const std::vector<uint8_t>& bytes) {
    std::vector<int32_t> out(bytes.size() / 4);
    std::memcpy(out.data(), bytes.data(), out.size() * 4);
    return out;
}

bool called(const std::string& call) {
    const auto& c = fake_game::calls();
    return std::find(c.begin(), c.end(), call) != c.end();
}

// This console hosts and `entrant` joins; both move to the game group.
void host_matched(ScriptedPeer& entrant) {
    destroy_option_menu();  // none left from an earlier run
    lobby_up(0, 2, kHostMac);
    entrant.connect("KAS7A");
    entrant.matching_start(2);
    ASSERT_EQ(entrant.select(kHostMac), 0);
    wait_us(20000);
    net_accept_request();
    wait_us(20000);
    ASSERT_EQ(net_joined_count(kMemberJoined), 1);
    net_host_start_game();
    wait_us(20000);
    net_lobby_close();
    entrant.matching_stop();
    entrant.connect(group_text(net_lobby().game_group));
}

// This console enters, `host` accepts it as player 1; both move to the game group.
void entrant_matched(ScriptedPeer& host) {
    destroy_option_menu();
    lobby_up(1, 2, kEntrantMac);
    host.connect("KAS7A");
    host.matching_start(1);
    wait_us(1500000);
    net_request_join(0);
    wait_us(20000);
    ASSERT_EQ(host.select(kEntrantMac, bytes_of(kHostGroup)), 0);
    wait_us(20000);
    ASSERT_EQ(host.cancel(kEntrantMac, start_message(1, 1, kEntrantMac)), 0);
    wait_us(20000);
    ASSERT_EQ(net_take_assignment(), 1);
    net_lobby_close();
    host.matching_stop();
    host.connect(kHostGroup);
}

TEST(NetExchanges, HostToTheStartOfAWirelessGame) {
    harness::run_console([] {
        ScriptedPeer entrant(kEntrantMac, "ENTRANT");
        host_matched(entrant);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(group_text(net_lobby().game_group), kHostGroup);

        const int32_t unlocks = unlock_length();
        ASSERT_GT(unlocks, 0);
        const std::vector<uint32_t> theirs = {9000, 7000, 5000, 3000, 1000};
        BlockPeer bp(entrant, false, kHostMac);
        bp.add({Step::take(kPackBytes), Step::send(ack_bytes()), Step::take(kOptionBytes), Step::send(ack_bytes()),
                Step::take(4), Step::take(unlocks), Step::send(ack_bytes()),
                // Flag bytes: ours to the entrant, the entrant's (1) to us.
                Step::take(1), Step::send(ack_bytes()), Step::send({1}), Step::take(2),
                Step::take(2), Step::send(ack_bytes()),
                Step::take(kKeyBytes), Step::send(ack_bytes()), Step::send(key_record(500)), Step::take(2),
                Step::take(kScoreBytes), Step::send(ack_bytes()), Step::send(score_record(theirs)), Step::take(2)});
        bp.start();
        ASSERT_EQ(net_host_connect_game(), 1);
        EXPECT_EQ(net_peers[1].state, kPeerConnected);
        SystemDataRef sd;
        EXPECT_EQ(sd->playMode, 1);

        net_lobby_prepare_options();
        ASSERT_NE(get_option_menu(), nullptr);
        fake_game::game().mode = 1;
        fake_game::game().difficulty = 2;
        const std::vector<uint32_t> ours = scores_of(fake_game::game().scores[1]);
        const std::vector<uint8_t> ours_bytes = raw_of(fake_game::game().scores[1]);
        sd->cheatSwitches[3] = 1;
        get_option_menu()->LoadUnlocks();
        for (int i = 0; i < 5; ++i) net_next_session_number();
        int32_t flag = 1;
        EXPECT_EQ(net_exchange_options(1, &flag), 1);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(net_exchange_settings(1), 1);
        wait_us(20000);  // the entrant takes our last acknowledgement
        bp.stop();
        ASSERT_TRUE(bp.done()) << bp.steps_run();
        EXPECT_TRUE(bp.all_checksums_held());

        const auto& got = bp.taken();
        ASSERT_EQ(got.size(), 11u);
        EXPECT_EQ(got[0], (std::vector<uint8_t>{1, 2, static_cast<uint8_t>(fake_game::game().lives), 0, 0, 0, 0, 0}));
        EXPECT_EQ(got[2], raw_of(int32_t{1}));  // the sharing choice
        EXPECT_EQ(got[3][3], 1);                // our unlock data
        EXPECT_EQ(got[4], std::vector<uint8_t>{0});  // our flag byte
        // One session number on both consoles.
        EXPECT_EQ(got[6], raw_of(uint16_t(0x1111 + 5)));
        EXPECT_EQ(net_session_number(), 0x1111 + 5);
        EXPECT_EQ(net_shared_flag(), 1);  // the entrant's flag byte
        // The entrant's key record is player 1's; the scores are merged.
        EXPECT_EQ(words_of(settings_block()->Player(1), GameSettings::kWordsPerPlayer), words_of(key_record(500)));
        EXPECT_EQ(got[9], ours_bytes);  // our table went to the entrant
        EXPECT_EQ(scores_of(fake_game::game().scores[1]), merged(ours, theirs));

        // The lobby's result starts the game in the game's next frame.
        net_set_game_result(1);
        EXPECT_EQ(net_game_frame(), 1);
        EXPECT_EQ(net_lobby_game_start(), 1);
        EXPECT_EQ(net_lobby().lobby_state, kLobbyTaken);
        net_lobby_game_start_clear();
        EXPECT_EQ(net_lobby_game_start(), 0);
        net_session_end();
        EXPECT_EQ(sd->playMode, 2);
        net_restore_local_settings();  // as the shell does after the game
    });
}

TEST(NetExchanges, EntrantTakesTheHostsSettings) {
    harness::run_console([] {
        ScriptedPeer host(kHostMac, "HOST");
        entrant_matched(host);
        ASSERT_FALSE(HasFatalFailure());

        const int32_t unlocks = unlock_length();
        std::vector<uint8_t> unlock_data(static_cast<size_t>(unlocks), 0);
        unlock_data[1] = unlock_data[7] = 1;
        std::vector<int32_t> table(kOptionTableWords);
        for (int32_t i = 0; i < kOptionTableWords; ++i) table[static_cast<size_t>(i)] = i % 5;
        const std::vector<uint32_t> theirs = {8000, 6000, 4000, 2000, 10};
        BlockPeer bp(host, true, kEntrantMac);
        bp.add({Step::send({2, 3, 4, 1, 0, 0, 0, 0}), Step::take(2),
                Step::send(std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(table.data()),
                                                reinterpret_cast<const uint8_t*>(table.data()) + kOptionBytes)),
                Step::take(2), Step::send(raw_of(int32_t{1})), Step::send(unlock_data), Step::take(2),
                // Flag bytes: the host's to us, ours (1) to the host.
                Step::send({0}), Step::take(2), Step::take(1), Step::send(ack_bytes()),
                Step::send(raw_of(uint16_t{0x2345})), Step::take(2),
                Step::send(key_record(100)), Step::take(2), Step::take(kKeyBytes), Step::send(ack_bytes()),
                Step::send(score_record(theirs)), Step::take(2), Step::take(kScoreBytes), Step::send(ack_bytes())});
        bp.start();
        ASSERT_EQ(net_entrant_connect_game(), 1);
        SystemDataRef sd;
        sd->gameSharing = 1;  // this console's flag byte

        net_lobby_prepare_options();
        int32_t flag = 0;
        EXPECT_EQ(net_exchange_options(1, &flag), 1);
        EXPECT_EQ(flag, 1);  // the host's choice holds
        // The host's settings are ours now (the fake module keeps its mode
        // live; its other packed fields go back to its stored settings when
        // the settings are applied).
        EXPECT_EQ(fake_game::game().mode, 2);
        EXPECT_TRUE(called("Unpack"));
        EXPECT_EQ(sd->customOptions[3][2], table[3 * 7 + 2]);
        for (int32_t i = 0; i < unlocks; ++i) EXPECT_EQ(sd->cheatSwitches[i], unlock_data[static_cast<size_t>(i)]) << i;
        const std::vector<uint32_t> ours = scores_of(fake_game::game().scores[2]);
        const std::vector<uint8_t> ours_bytes = raw_of(fake_game::game().scores[2]);

        EXPECT_EQ(net_exchange_settings(1), 1);
        bp.stop();
        ASSERT_TRUE(bp.done()) << bp.steps_run();
        EXPECT_TRUE(bp.all_checksums_held());
        const auto& got = bp.taken();
        ASSERT_EQ(got.size(), 10u);
        EXPECT_EQ(got[4], std::vector<uint8_t>{1});  // our flag byte
        EXPECT_EQ(net_lobby().shared_flag, 1);
        EXPECT_EQ(net_session_number(), 0x2345);
        EXPECT_EQ(net_lobby().session_number, 0x2345);
        EXPECT_EQ(words_of(settings_block()->Player(0), GameSettings::kWordsPerPlayer), words_of(key_record(100)));
        EXPECT_EQ(got[9], ours_bytes);  // our table went to the host
        EXPECT_EQ(scores_of(fake_game::game().scores[2]), merged(ours, theirs));
        net_session_end();
        net_restore_local_settings();
    });
}

TEST(NetExchanges, AFailedOrRefusedBlockKeepsWhatWasStored) {
    struct Case {
        const char* what;
        std::function<std::vector<BlockPeer::Step>()> steps;
        bool unpacked;  // the packed settings were taken
    };
    const std::vector<uint8_t> pack = {2, 3, 4, 1, 0, 0, 0, 0};
    const Case cases[] = {
        {"nothing arrives", [] { return std::vector<BlockPeer::Step>{}; }, false},
        {"a corrupted block",
         [pack] {
             std::vector<uint8_t> b = checksummed(pack);
             b[4] ^= 0x40;
             return std::vector<BlockPeer::Step>{Step::send_raw(b)};
         },
         false},
        {"a value outside its range", [] { return std::vector<BlockPeer::Step>{Step::send({7, 3, 4, 1, 0, 0, 0, 0})}; }, false},
        {"a short block",
         [pack] {
             std::vector<uint8_t> b = checksummed(pack);
             b.resize(6);
             return std::vector<BlockPeer::Step>{Step::send_raw(b)};
         },
         false},
        {"the unlock data never comes",
         [pack] {
             return std::vector<BlockPeer::Step>{Step::send(pack), Step::take(2), Step::send(std::vector<uint8_t>(kOptionBytes, 0)),
                                      Step::take(2), Step::send(raw_of(int32_t{1}))};
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::run_console([&c] {
            ScriptedPeer host(kHostMac, "HOST");
            entrant_matched(host);
            ASSERT_FALSE(HasFatalFailure());
            BlockPeer bp(host, true, kEntrantMac);
            bp.add(c.steps());
            bp.start();
            ASSERT_EQ(net_entrant_connect_game(), 1);
            SystemDataRef sd;
            const auto switches_before = std::vector<uint8_t>(sd->cheatSwitches.Data(),
                                                              sd->cheatSwitches.Data() + sd->cheatSwitches.Count());
            net_lobby_prepare_options();
            fake_game::clear_calls();
            const fake_game::Game before = fake_game::game();
            int32_t flag = 0;
            const uint64_t start = console::now_us();
            EXPECT_EQ(net_exchange_options(1, &flag), 0);
            EXPECT_LT(console::now_us() - start, 6000000u);  // one block's time-out, no hang
            EXPECT_EQ(called("Unpack"), c.unpacked);
            if (!c.unpacked) {
                EXPECT_EQ(fake_game::game().mode, before.mode);
                EXPECT_EQ(fake_game::game().difficulty, before.difficulty);
                EXPECT_EQ(fake_game::game().lives, before.lives);
            }
            EXPECT_EQ(std::vector<uint8_t>(sd->cheatSwitches.Data(), sd->cheatSwitches.Data() + sd->cheatSwitches.Count()),
                      switches_before);
            bp.stop();
            net_session_end();
            net_restore_local_settings();
        });
    }
}

TEST(NetExchanges, ASessionNumberOutsideItsRangeIsRefused) {
    struct Case {
        uint16_t number;
        int32_t result;
    };
    const Case cases[] = {{0x1111, 1}, {0xFFFE, 1}, {0x1110, 0}, {0xFFFF, 0}, {0x0000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        harness::run_console([&c] {
            ScriptedPeer host(kHostMac, "HOST");
            entrant_matched(host);
            ASSERT_FALSE(HasFatalFailure());
            BlockPeer bp(host, true, kEntrantMac);
            bp.add({Step::send({0}), Step::take(2), Step::take(1), Step::send(ack_bytes()),
                    Step::send(raw_of(c.number)), Step::take(2)});
            bp.start();
            ASSERT_EQ(net_entrant_connect_game(), 1);
            destroy_option_menu();
            net_lobby().session_number = 0x3000;
            // Without an option menu the exchange ends after the session number.
            EXPECT_EQ(net_exchange_settings(1), 0);
            EXPECT_EQ(net_lobby().session_number, c.result ? c.number : 0x3000);
            EXPECT_EQ(net_session_number(), c.result ? c.number : 0);
            bp.stop();
            net_session_end();
        });
    }
}

TEST(NetExchanges, SessionNumberSequence) {
    struct Case {
        uint16_t from, next;
    };
    const Case cases[] = {{0x1111, 0x1112}, {0xFFFD, 0xFFFE}, {0xFFFE, 0x1111}, {0xFFFF, 0x1111}, {0x0005, 0x1111}};
    harness::run_console([&] {
        for (const Case& c : cases) {
            net_lobby().session_number = c.from;
            EXPECT_EQ(net_next_session_number(), c.next) << c.from;
            EXPECT_EQ(net_lobby().session_number, c.next);
        }
    });
}

}  // namespace
