// The versus task: its set-up opens the lobby for two players with the
// exchange held and the rounds from option byte 39; the select's first frame
// arms both sides; a second pass with the extra-pass flag; a match broken
// off goes straight to the records screen; and the five copies of the
// wireless records reset together.
#include <gtest/gtest.h>

#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/tests/versus/versus_fixture.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"

namespace galvo {
namespace {

using VersusTaskTest = VersusTest;

TEST_F(VersusTaskTest, TheSetUpOpensTheLobbyWithTheExchangeHeld) {
    engine_records.current_options.bytes[39] = 3;
    engine_records.current_options.bytes[kOptionScreenStyle] = 0;
    versus_stage_choice = 9;
    static int32_t lobby_state, requested, suspended;
    play(
        [] {
            versus_setup();
            lobby_state = net_lobby().lobby_state;
            requested = net_lobby().requested_players;
            suspended = net_session.suspended;
            task_end();
        },
        20);
    EXPECT_EQ(lobby_state, kLobbyRequested);
    EXPECT_EQ(requested, 2);
    EXPECT_EQ(suspended, 1) << "the exchange held";
    EXPECT_EQ(rounds_to_win, 3);
    EXPECT_EQ(versus_stage_choice, 0);
    EXPECT_EQ(side_mode, 0) << "screen style 0";
    EXPECT_EQ(game_flow.mode, 1);
}

TEST_F(VersusTaskTest, TheSelectsFirstFrameArmsBothSidesAndAFrameRunsTwiceWithTheExtraPass) {
    game_flow.mode = 1, game_flow.phase = 0;
    versus_select_armed = 0;
    versus_sides[1].chosen = 1;
    select_phase() = 4;  // the finish
    palette_fade_running = 1;
    game_flow.frame_count = 5;
    extra_pass = 1;
    versus_frame();
    EXPECT_EQ(game_flow.frame_count, 7) << "two passes";
    EXPECT_EQ(extra_pass, 0);
    EXPECT_EQ(versus_select_armed, 1);
    EXPECT_EQ(versus_sides[1].chosen, 0);
    EXPECT_EQ(versus_sides[1].select_words[0], 255);
    palette_fade_running = 0;
}

TEST_F(VersusTaskTest, ABrokenOffMatchGoesStraightToTheRecords) {
    for (const bool wireless : {false, true}) {
        static bool in_session;
        in_session = wireless;
        static int counted;
        counted = 0;
        harness::run_console([] {
            SystemDataRef()->playMode = in_session ? 1 : 0;
            game_flow.mode = 1, game_flow.phase = 1, game_flow.step = 9;
            match_result_byte = kWirelessAbortBit;
            const uint32_t before = PlayRecorderRef()->stats.wirelessCount;
            versus_match_end();
            counted = int(PlayRecorderRef()->stats.wirelessCount - before);
        });
        EXPECT_EQ(game_flow.phase, 2) << wireless;
        EXPECT_EQ(game_flow.step, 0) << wireless;
        EXPECT_EQ(counted, wireless ? 1 : 0) << "a versus match counted in a wireless game";
    }
}

TEST_F(VersusTaskTest, Step1OfStyle0SkipsTheNextOpponentScreenOnTheSelectsLoadedFlag) {
    // The versus select raises the round loop's loaded-select flag, so the
    // fight task's step 1 run inside versus step 1 goes on without the
    // next-opponent screen; the flow's screen-prepared word is lowered
    // around the run and raised after it.
    engine_records.current_options.bytes[kOptionScreenStyle] = 0;
    game_flow.mode = 1, game_flow.phase = 1, game_flow.step = 1;
    game_flow.sub_step = 3, game_flow.detail = 4;
    loaded_select = 1;
    skip_flag = 1;
    versus_round_step1();
    EXPECT_EQ(game_flow.step, 2);
    EXPECT_EQ(game_flow.screen_prepared, 1);
    EXPECT_EQ(game_flow.sub_step, 0);
    EXPECT_EQ(game_flow.detail, 0);
    EXPECT_EQ(loaded_select, 0) << "taken by the fight task's step 1";
    EXPECT_EQ(skip_flag, 0);
}

TEST_F(VersusTaskTest, TheWirelessRecordsResetInAllFiveCopies) {
    for (EditionRecords& e : engine_records.stored) std::memset(&e.wireless, 0x44, sizeof e.wireless);
    std::memset(&engine_records.spare_wireless, 0x44, sizeof engine_records.spare_wireless);
    std::memset(&engine_records.running_wireless, 0x44, sizeof engine_records.running_wireless);
    wireless_records_reset();
    const auto fresh = [](const WirelessRecordBlock& b) {
        return std::memcmp(&b, &kEditionDefaults.wireless, sizeof b) == 0;
    };
    for (const EditionRecords& e : engine_records.stored) EXPECT_TRUE(fresh(e.wireless));
    EXPECT_TRUE(fresh(engine_records.spare_wireless));
    EXPECT_TRUE(fresh(engine_records.running_wireless));
}

}  // namespace
}  // namespace galvo
