// Pad reading and vibration: a pad buffer into its held word, a missing pad
// asking for its player's pause, and the pattern player's actuator values
// with the vibration option on and off.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "games/vantrel/data/vibration_patterns.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/pad_vibration.h"
#include "games/vantrel/program/player/player.h"
#include "testing/harness/run_console.h"

namespace {

using namespace vantrel;
using Values = std::vector<std::pair<int, int>>;

uint8_t g_record[kCardRecordSize];
// The last two bytes are the buttons, where a clear bit means pressed; with both at 0xFF nothing
// is held.
uint8_t g_present[kPadBufferSize] = {0x00, 0x41, 0xFF, 0xFF};
uint8_t g_missing[kPadBufferSize] = {0xFF};

// Brings about what the tests need for a pattern to play: a record with the vibration option,
// player 1 in the game and no pause. card_record keeps pointing at g_record after the return, so
// each test sets it back to null at its end.
void a_game_on(uint8_t vibration) {
    std::memset(g_record, 0, sizeof g_record);
    g_record[kCardVibration] = vibration;
    card_record = g_record;
    players_in_game = 1;
    current_player = 1;
    pause_state = 0;
    player_dying = 0;
    vibration_reset();
}

// The actuator values of pad 1 over `frames` reads.
Values pad1_values(int frames) {
    Values v;
    for (int i = 0; i < frames; ++i) {
        // The pattern advances inside pad_read, so one read stands for one frame and the pair is
        // sampled after each.
        pad_read(kPadPort1, g_present);
        v.emplace_back(vibration_work[2], vibration_work[3]);
    }
    return v;
}

TEST(PadRead, APresentPadGivesItsButtonsAndAMissingOneAsksForAPause) {
    harness::run_console([] {
        a_game_on(0);
        uint8_t buttons[kPadBufferSize] = {0x00, 0x41, 0xFF, 0xBF};  // cross down
        EXPECT_EQ(pad_read(kPadPort1, buttons), 1);
        EXPECT_EQ(pad_held[0], kPadCross);

        // With player 2 current, the missing pad on port 2 must put that player's number in
        // pause_state, not merely a flag.
        players_in_game = 3;
        current_player = 2;
        pad_held[1] = 0;
        EXPECT_EQ(pad_read(kPadPort2, g_missing), 0);
        EXPECT_EQ(pause_state, 2) << "player 2's pause";
        EXPECT_EQ(pad_held[1], 0u);
        pause_state = 0;
        players_in_game = 0;
        card_record = nullptr;
    });
}

TEST(Vibration, APatternStepsThroughItsValuesThenEnds) {
    harness::run_console([] {
        a_game_on(1);
        vibration_start(1, 0);  // one step of 7 frames
        const Values v = pad1_values(20);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(v[i], std::make_pair(1, 120)) << "frame " << i;
        for (int i = 7; i < 20; ++i) EXPECT_EQ(v[i], std::make_pair(0, 0)) << "frame " << i;
        EXPECT_EQ(vibration_channels[0].active, 0) << "the channel has cleared itself";

        // The reads at 0, 9 and 18 fall in the first three steps. The pattern has not ended after
        // 30 reads, which the refused starts below rely on.
        vibration_start(2, 0);
        const Values two = pad1_values(30);
        EXPECT_EQ(two[0], std::make_pair(1, 160));
        EXPECT_EQ(two[9], std::make_pair(0, 0)) << "the second step";
        EXPECT_EQ(two[18], std::make_pair(1, 160)) << "the third";
        // Out-of-range numbers are ignored: channel 0 keeps pattern 2 and channel 1 stays idle.
        vibration_start(9, 0);  // no such pattern
        vibration_start(1, 2);  // no such player
        EXPECT_EQ(vibration_channels[0].pattern, kVibrationPatterns[2]) << "the pattern plays on";
        EXPECT_EQ(vibration_channels[1].active, 0);
        card_record = nullptr;
        players_in_game = 0;
    });
}

TEST(Vibration, WithTheOptionOffTheActuatorsStayStill) {
    harness::run_console([] {
        a_game_on(0);
        vibration_start(6, 0);
        for (const auto& value : pad1_values(40)) EXPECT_EQ(value, std::make_pair(0, 0));
        a_game_on(1);
        vibration_start(6, 0);
        // Five reads during the pause give zeros without using up the pattern, so the first read
        // afterwards still shows its opening value.
        pause_state = 1;  // a pause asked for: the pattern waits
        for (const auto& value : pad1_values(5)) EXPECT_EQ(value, std::make_pair(0, 0));
        pause_state = 0;
        EXPECT_EQ(pad1_values(1)[0], std::make_pair(1, 255)) << "and goes on from its start";
        card_record = nullptr;
        players_in_game = 0;
    });
}

}  // namespace
