// The option exchange when a wireless game starts, over connections to
// scripted consoles: the host's pack, option table, choice and unlocks to one
// and to two entrants; an entrant taking the host's pack (only its own title's
// options row, only the game's three cheat switches); damaged blocks refused
// with nothing changed; the texture-page reload by the display mode the pack
// moves to; no exchange without an option menu; the local settings put back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/mira2/shell/game_interface.h"
#include "games/mira2/shell/option_exchange.h"
#include "games/mira2/shell/option_menu.h"
#include "games/mira2/tests/shell/session_fixture.h"
#include "shell/platform/game_interface.h"
#include "shell/wireless/net_exchanges.h"

namespace {

using mira2::OptionPackRecord;
using mira2_test::BlockPeer;
using mira2_test::ScriptedPeer;
using mira2_test::SessionTest;
using nettest::ack_bytes;
using nettest::raw_of;

// An entrant takes only this row of the host's table; the tests expect the other rows of
// sd->customOptions to stay as they were.
constexpr int32_t kTitleRow = 11;  // this title's row of the option table

// Builds the 12-byte pack as it goes over the connection: play mode in byte 0, level in byte 1,
// two zero bytes, then the display mode at byte 4 and the screen size at byte 8. For example, (1,
// 6, 0, 2) gives 1, 6, 0, 0, then four zero bytes, then 2, 0, 0, 0.
std::vector<uint8_t> pack_bytes(uint8_t play_mode, uint8_t level, int32_t display, int32_t size) {
    const OptionPackRecord r{play_mode, level, {0, 0}, display, size};
    return raw_of(r);
}

// The array is passed by reference so that sizeof gives the size of the whole table; as a plain
// array parameter it would decay to a pointer and only a few bytes would be copied.
std::vector<uint8_t> table_bytes(const int32_t (&table)[kTitleCount][kCustomOptionCount]) {
    std::vector<uint8_t> out(sizeof table);
    std::memcpy(out.data(), table, sizeof table);
    return out;
}

// Adds to the session fixture the host's side as a list of blocks and the entrant's side as known
// settings. Call entrant_before first, then entrant_of with host_steps, and only then the
// exchange, since the exchange needs the option menu that entrant_before has made.
class Mira2OptionExchange : public SessionTest {
protected:
    // The unlock block carries one byte for each switch, so its length comes from the switch count
    // and is not written out as a number.
    int32_t unlock_length() { return sd->cheatSwitches.Count(); }
    std::vector<uint8_t> switches() {
        return std::vector<uint8_t>(sd->cheatSwitches.Data(), sd->cheatSwitches.Data() + unlock_length());
    }
    // A flat copy of the whole table serves two uses: comparing it before and after a refusal, and
    // comparing it with the block an entrant received.
    std::vector<uint8_t> options_now() {
        std::vector<uint8_t> out(sizeof sd->customOptions);
        std::memcpy(out.data(), sd->customOptions, out.size());
        return out;
    }
    // The host's table: its own values in every row, this title's row in range.
    static void host_table(int32_t (&t)[kTitleCount][kCustomOptionCount]) {
        // The filler differs by row, 40 in row 0 and 41 in row 1, and never equals the -1 that
        // entrant_before writes, so a row of another title taken by mistake would be seen.
        for (int r = 0; r < kTitleCount; ++r)
            for (int v = 0; v < kCustomOptionCount; ++v) t[r][v] = 40 + r;
        const int32_t row[kCustomOptionCount] = {5, 1, 0, 0, 0, 0, 0};
        std::memcpy(t[kTitleRow], row, sizeof row);
    }
    // The entrant's side before the exchange: its own options and switches,
    // the option menu made at the lobby's start.
    void entrant_before(int32_t display_mode) {
        // The display mode has to be set before net_lobby_prepare_options, which takes its
        // snapshot of the local settings.
        settings().words[GameSettings::kDisplayMode] = display_mode;
        for (auto& row : sd->customOptions)
            for (int32_t& v : row) v = -1;
        // With every switch off at the start, a switch found on afterwards can only have come from
        // the host's block.
        for (int32_t i = 0; i < unlock_length(); ++i) sd->cheatSwitches[i] = 0;
        net_lobby_prepare_options();
        // A failed ASSERT leaves only this helper, so the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_NE(get_option_menu(), nullptr);
    }
    std::vector<BlockPeer::Step> host_steps(const std::vector<uint8_t>& pack, const std::vector<uint8_t>& options,
                                            int32_t choice, const std::vector<uint8_t>& unlocks) {
        // The pack and the option table are each answered by a 2-byte acknowledgement before the
        // next block goes out. The choice and the unlocks go out back to back and share one, so a
        // full exchange leaves three acknowledgements in taken().
        return {BlockPeer::send(pack),          BlockPeer::take(2), BlockPeer::send(options), BlockPeer::take(2),
                BlockPeer::send(raw_of(choice)), BlockPeer::send(unlocks), BlockPeer::take(2)};
    }
};

TEST_F(Mira2OptionExchange, TheHostSendsItsPackOptionsChoiceAndUnlocksToEachEntrant) {
    for (int32_t entrants : {1, 2}) {
        SCOPED_TRACE(testing::Message() << entrants << " entrants");
        run([&] {
            // The level is set in the game image alone, yet the pack must carry 5 in byte 1, so
            // preparing the options has to bring it over from the game.
            image.game_level = 5;
            settings().words[GameSettings::kGameLevel] = 2;  // word 68, the play mode
            settings().words[GameSettings::kDisplayMode] = 2;
            settings().words[GameSettings::kScreenSize] = 1;
            // Alternating 0 and 1 makes a block shifted by one byte differ from the right one,
            // which equal bytes would hide.
            for (int32_t i = 0; i < unlock_length(); ++i) sd->cheatSwitches[i] = static_cast<uint8_t>(i % 2);
            net_lobby_prepare_options();
            // Copied after the options are prepared and before the exchange, so these are the
            // values the host is expected to send.
            const std::vector<uint8_t> own_switches = switches();
            const std::vector<uint8_t> own_options = options_now();
            const int32_t length = unlock_length();
            // Each entrant plays the mirror image of host_steps: it acknowledges the pack and the
            // table singly, then takes the 4-byte choice and the unlocks before its last
            // acknowledgement. Leaving one out would keep the host waiting.
            std::vector<std::vector<BlockPeer::Step>> steps(static_cast<size_t>(entrants),
                                                            {BlockPeer::take(12), BlockPeer::send(ack_bytes()),
                                                             BlockPeer::take(kOptionTableBytes),
                                                             BlockPeer::send(ack_bytes()), BlockPeer::take(4),
                                                             BlockPeer::take(length), BlockPeer::send(ack_bytes())});
            std::vector<std::unique_ptr<ScriptedPeer>> peers;
            std::vector<std::unique_ptr<BlockPeer>> scripts;
            ASSERT_NO_FATAL_FAILURE(host_of(peers, scripts, steps));

            int32_t choice = 1;
            ASSERT_EQ(mira2::net_option_exchange(entrants, &choice), 1);
            EXPECT_EQ(choice, 1);
            // The pack: play mode 2, level 5, the display set for the game
            // (1, as the snapshot leaves any mode but 3) and screen size 0.
            const std::vector<uint8_t> pack = {2, 5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
            for (auto& s : scripts) {
                ASSERT_TRUE(s->done());
                // The four are the pack, the table, the choice and the unlocks, in the order in
                // which they are compared below.
                ASSERT_EQ(s->taken().size(), 4u);
                EXPECT_TRUE(s->all_checksums_held());
                EXPECT_EQ(s->taken()[0], pack);
                EXPECT_EQ(s->taken()[1], own_options);
                EXPECT_EQ(s->taken()[2], raw_of(int32_t{1}));
                EXPECT_EQ(s->taken()[3], own_switches);
                s->stop();
            }
            EXPECT_EQ(switches(), own_switches) << "the host commits its own unlocks";
        });
    }
}

TEST_F(Mira2OptionExchange, AnEntrantTakesTheHostsPackItsTitlesOptionsAndTheGamesCheats) {
    run([&] {
        ASSERT_NO_FATAL_FAILURE(entrant_before(3));
        int32_t table[kTitleCount][kCustomOptionCount];
        host_table(table);
        // The host offers every switch as on, so the three that end up on show which ones the
        // entrant accepts.
        const std::vector<uint8_t> host_switches(static_cast<size_t>(unlock_length()), 1);
        std::unique_ptr<ScriptedPeer> host;
        std::unique_ptr<BlockPeer> script;
        ASSERT_NO_FATAL_FAILURE(entrant_of(host, script, host_steps(pack_bytes(1, 6, 0, 2), table_bytes(table), 1,
                                                                    host_switches)));
        // Starts at 0 so that the host's choice of 1 is seen to arrive.
        int32_t choice = 0;
        ASSERT_EQ(mira2::net_option_exchange(1, &choice), 1);
        EXPECT_EQ(choice, 1);
        // The word named kGameLevel receives the pack's play mode, 1; the pack's level, 6, goes to
        // the option record and the game image.
        EXPECT_EQ(settings().words[GameSettings::kGameLevel], 1);
        EXPECT_EQ(record().options[mira2::kOptLevel], 6);
        EXPECT_EQ(image.game_level, 6) << "applied to the game";
        EXPECT_EQ(settings().words[GameSettings::kDisplayMode], 0);
        EXPECT_EQ(settings().words[GameSettings::kScreenSize], 2);
        // Row 11 must equal the host's row, starting 5, 1; the other rows must still hold the -1
        // from before the exchange.
        for (int r = 0; r < kTitleCount; ++r)
            for (int v = 0; v < kCustomOptionCount; ++v)
                EXPECT_EQ(sd->customOptions[r][v], r == kTitleRow ? table[r][v] : -1) << r << "," << v;
        for (int32_t i = 0; i < unlock_length(); ++i) {
            const bool game_cheat = i == mira2::kCheatCrashSwitch || i == mira2::kCheatWeaponSwitch ||
                                    i == mira2::kCheatThirdAction;
            EXPECT_EQ(sd->cheatSwitches[i], game_cheat ? 1 : 0) << "switch " << i;
        }
        // The exchange can return before the peer has read the last acknowledgement, so the test
        // polls for up to 100 waits of 1000 microseconds, about a tenth of a second, instead of
        // checking at once.
        for (int i = 0; i < 100 && !script->done(); ++i) nettest::wait_us(1000);  // our last acknowledgement
        ASSERT_TRUE(script->done());
        EXPECT_EQ(script->taken(), (std::vector<std::vector<uint8_t>>{ack_bytes(), ack_bytes(), ack_bytes()}));
        script->stop();
    });
}

TEST_F(Mira2OptionExchange, ADamagedBlockIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        std::vector<uint8_t> pack;
        int32_t row_value;       // this title's first option value in the host's table
        uint8_t unlock_byte;     // every byte of the host's unlock block
        size_t acks;             // blocks taken before the refusal
    };
    // Each case spoils a single value just past its limit and leaves the rest valid. The last
    // column follows from the order of the blocks: 0 when the pack is refused, 1 when the table
    // is, 2 when the unlocks are.
    const Case cases[] = {
        {"a level past 7", pack_bytes(0, 8, 1, 0), 5, 1, 0},
        {"a play mode past 2", pack_bytes(3, 3, 1, 0), 5, 1, 0},
        {"a display mode past 3", pack_bytes(0, 3, 4, 0), 5, 1, 0},
        {"a screen size past 2", pack_bytes(0, 3, 1, 3), 5, 1, 0},
        {"a game level option past its eight values", pack_bytes(0, 3, 1, 0), 8, 1, 1},
        {"an unlock byte that is no switch", pack_bytes(0, 3, 1, 0), 5, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run([&] {
            ASSERT_NO_FATAL_FAILURE(entrant_before(3));
            int32_t table[kTitleCount][kCustomOptionCount];
            host_table(table);
            // Replaces the valid 5 of host_table; only the case with 8 goes past the level's range
            // of 0 to 7.
            table[kTitleRow][0] = c.row_value;
            const std::vector<uint8_t> unlocks(static_cast<size_t>(unlock_length()), c.unlock_byte);
            const std::vector<uint8_t> area_before = area_bytes();
            const std::vector<uint8_t> options_before = options_now();
            const std::vector<uint8_t> switches_before = switches();
            std::unique_ptr<ScriptedPeer> host;
            std::unique_ptr<BlockPeer> script;
            ASSERT_NO_FATAL_FAILURE(entrant_of(host, script, host_steps(c.pack, table_bytes(table), 1, unlocks)));
            // The host sends 1, so 7 shows whether the caller's variable was touched. In the
            // unlock case the choice has been sent ahead of the refused block, and the variable
            // must still read 7.
            int32_t choice = 7;
            EXPECT_EQ(mira2::net_option_exchange(1, &choice), 0);
            EXPECT_EQ(choice, 7);
            // Blocks accepted before the refusal are not taken back, so the settings are compared
            // only when the pack itself was refused, and the option table only when the exchange
            // got no further than that table.
            if (c.acks == 0) {
                EXPECT_EQ(area_bytes(), area_before) << "the settings stay";
            }
            if (c.acks <= 1) {
                EXPECT_EQ(options_now(), options_before) << "the option table stays";
            }
            EXPECT_EQ(switches(), switches_before);
            // Gives a wrongly sent acknowledgement time to reach the peer; counting at once could
            // miss it.
            nettest::wait_us(20000);
            EXPECT_EQ(script->taken().size(), c.acks) << "no acknowledgement of the refused block";
            script->stop();
        });
    }
}

// An exchange that breaks off is not rolled back. The play mode 2 from the accepted pack remains,
// while the choice and the switches, which belong to later blocks, keep their old values.
TEST_F(Mira2OptionExchange, AHostThatFallsSilentEndsTheExchange) {
    run([&] {
        ASSERT_NO_FATAL_FAILURE(entrant_before(3));
        const std::vector<uint8_t> switches_before = switches();
        std::unique_ptr<ScriptedPeer> host;
        std::unique_ptr<BlockPeer> script;
        // The pack comes and is taken; the option table never does.
        ASSERT_NO_FATAL_FAILURE(entrant_of(host, script, {BlockPeer::send(pack_bytes(2, 4, 1, 0)), BlockPeer::take(2)}));
        int32_t choice = 1;
        EXPECT_EQ(mira2::net_option_exchange(1, &choice), 0);
        EXPECT_EQ(choice, 1);
        EXPECT_EQ(settings().words[GameSettings::kGameLevel], 2) << "the pack before it stays taken";
        EXPECT_EQ(switches(), switches_before);
        script->stop();
    });
}

TEST_F(Mira2OptionExchange, ThePacksDisplayModeAsksForTheTexturePageReload) {
    struct Case {
        int32_t before, after, reload;
    };
    // Into mode 1 the pages are loaded again for it (1), out of it for the
    // others (0); between two other modes nothing is asked.
    const Case cases[] = {{2, 1, 1}, {1, 3, 0}, {2, 3, -1}, {1, 1, -1}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
        run([&] {
            // Neither request value is -1, so it still stands at the end of a case where no reload
            // is asked for. It is set anew for each case because the request would otherwise carry
            // over from the one before.
            mira2::frame_state.cache_reset_request = -1;
            ASSERT_NO_FATAL_FAILURE(entrant_before(c.before));
            int32_t table[kTitleCount][kCustomOptionCount];
            host_table(table);
            std::unique_ptr<ScriptedPeer> host;
            std::unique_ptr<BlockPeer> script;
            const std::vector<uint8_t> unlocks(static_cast<size_t>(unlock_length()), 0);
            ASSERT_NO_FATAL_FAILURE(
                entrant_of(host, script, host_steps(pack_bytes(0, 3, c.after, 0), table_bytes(table), 0, unlocks)));
            // Starts at 1 because the host sends 0 here, the opposite of the other entrant tests,
            // so both values are seen to come through.
            int32_t choice = 1;
            ASSERT_EQ(mira2::net_option_exchange(1, &choice), 1);
            EXPECT_EQ(choice, 0);
            EXPECT_EQ(mira2::frame_state.cache_reset_request, c.reload);
            script->stop();
        });
    }
}

TEST_F(Mira2OptionExchange, WithoutAnOptionMenuNothingIsExchanged) {
    run([&] {
        std::vector<std::unique_ptr<ScriptedPeer>> peers;
        std::vector<std::unique_ptr<BlockPeer>> scripts;
        // The peer waits for a pack that must not come; an empty taken() at the end proves that
        // nothing was sent.
        const std::vector<std::vector<BlockPeer::Step>> steps(1, std::vector<BlockPeer::Step>{BlockPeer::take(12)});
        ASSERT_NO_FATAL_FAILURE(host_of(peers, scripts, steps));
        // The menu is removed only after the connection stands, so the exchange ends for want of a
        // menu and not for want of a peer.
        destroy_option_menu();
        int32_t choice = 1;
        EXPECT_EQ(mira2::net_option_exchange(1, &choice), 0);
        EXPECT_EQ(choice, 1);
        // Without this wait the check for an empty list could pass before a stray block had
        // arrived.
        nettest::wait_us(20000);
        EXPECT_TRUE(scripts[0]->taken().empty());
        EXPECT_EQ(net_exchange_options(1, &choice), 0) << "the shell's call reaches the module's form";
        scripts[0]->stop();
    });
}

TEST_F(Mira2OptionExchange, TheLocalSettingsComeBackAfterTheGame) {
    run([&] {
        // Both local values are set before the options are prepared, since they are what the
        // restore must bring back.
        settings().words[GameSettings::kDisplayMode] = 2;
        sd->cheatSwitches[mira2::kCheatCrashSwitch] = 0;
        net_lobby_prepare_options();
        ASSERT_EQ(settings().words[GameSettings::kDisplayMode], 1) << "the game's display";
        // Changed after the snapshot, so the restore has to return it to 0.
        sd->cheatSwitches[mira2::kCheatCrashSwitch] = 1;  // shared for the game
        // The end states, the pad state and the kept code get nonzero leftovers so that the
        // clearing done by the restore can be seen.
        for (int32_t& s : net_lobby().end_state) s = 12;
        net_pad_state[1] = 10;
        mira2::session_keep_code(2, 13);
        net_restore_local_settings();  // the shell's call
        EXPECT_EQ(get_option_menu(), nullptr);
        EXPECT_EQ(settings().words[GameSettings::kDisplayMode], 2);
        // The display goes from the game's 1 back to the local 2, which is a move out of mode 1
        // and so asks for 0.
        EXPECT_EQ(mira2::frame_state.cache_reset_request, 0) << "out of mode 1";
        EXPECT_EQ(sd->cheatSwitches[mira2::kCheatCrashSwitch], 0);
        for (int n = 0; n < 3; ++n) EXPECT_EQ(net_lobby().end_state[n], 0) << n;
        EXPECT_EQ(net_pad_state[1], 0);
        EXPECT_EQ(mira2::session_kept_code(2), 0);
    });
}

}  // namespace
