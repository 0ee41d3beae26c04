// The versus records screen: the grey of the portraits (the step at distance
// 12 is 3, so no component spills into its neighbour), the table of counts
// by character and in all with their caps, the 20-frame blink of the last
// characters' rows, and the three ways on: START or confirm starts both
// players and releases the exchange, a status code other than 12 goes back to
// the select, 12 (once the lobby's slots agree) reloads the edition.
#include <gtest/gtest.h>

#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/tests/versus/versus_fixture.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_session.h"

namespace galvo {
namespace {

constexpr uint16_t kStart = 0x0800;

using VersusRecordsTest = VersusTest;

uint16_t colour(int r, int g, int b) { return uint16_t(b << 11 | g << 6 | r << 1); }

TEST_F(VersusRecordsTest, TheGreyStepsEachComponentTowardTheSmallestWithinItsBits) {
    struct Case {
        uint16_t in, out;
    } const cases[] = {
        {colour(0, 13, 13), colour(1, 10, 10)},      // distance 12: a step of 3, not 34
        {colour(4, 4, 4), colour(4, 4, 4)},          // grey stays
        {colour(2, 3, 15), colour(3, 3, 12)},        // d 0 leaves the equal one, d 12 steps 3
        {uint16_t(0x8000 | colour(5, 9, 7) | 0x21), colour(6, 8, 6)},  // other bits 0
    };
    for (const Case& c : cases) {
        uint16_t row[16] = {};
        row[0] = c.in;
        palette_row_desaturate(row);
        EXPECT_EQ(row[0], c.out) << std::hex << c.in;
    }
    EXPECT_EQ(kDesaturateSteps[12], 3);
    // Forty passes turn any colour grey.
    uint16_t row[16];
    for (int i = 0; i < 16; ++i) row[i] = uint16_t(i * 4099 + 0x8000);
    for (int pass = 0; pass < 40; ++pass) palette_row_desaturate(row);
    for (uint16_t c : row) EXPECT_TRUE(((c >> 11) & 15) == ((c >> 6) & 15) && ((c >> 6) & 15) == ((c >> 1) & 15));
}

TEST_F(VersusRecordsTest, TheTableShowsEachCharactersCountsAndTheTotalsCapped) {
    uint8_t* half = versus_half(1);
    half[8 + 5] = 120;  // won with character 5
    half[20 + 5] = 7;   // lost with it
    const uint16_t total = 1500;
    std::memcpy(half, &total, 2);
    versus_records_table_draw();
    const int won = 2 * 5 + 24 * 3, lost = 2 * 5 + 24 * 4;
    EXPECT_EQ(shown(won, 2), "99");
    EXPECT_EQ(shown(lost, 2), " 7");
    EXPECT_EQ(text_entries[won].x, 252);
    EXPECT_EQ(text_entries[won].y, 224 - (164 - kRecordRowHeight[5]));
    EXPECT_EQ(shown(144 + 9, 3), "999") << "side 1's total of wins";
}

TEST_F(VersusRecordsTest, TheLastCharactersRowsBlinkWithATwentyFramePeriod) {
    versus_half(0)[7] = 2;
    versus_half(1)[7] = 9;
    records_blink = 0;
    std::vector<uint8_t> seen;
    for (int i = 0; i < 40; ++i) {
        versus_records_blink();
        seen.push_back(text_entries[2 * 2].attribute);
    }
    EXPECT_EQ(seen[9], 46) << "count 10: the normal attribute";
    EXPECT_EQ(seen[19], 0) << "count 20: attribute 0";
    EXPECT_EQ(seen[29], 46);
    EXPECT_EQ(seen[39], 0);
    EXPECT_EQ(text_entries[2 * 9 + 24 * 3].attribute, 0);
}

// A wireless game on this console as player 0 with the records screen's
// frame running; `code` is player 0's status code.
struct Way {
    int32_t code;
    int32_t deciding;  // player 1's join state
};

TEST_F(VersusRecordsTest, TheScreenIsLeftOnlyThroughPlayer0sStatusCode) {
    // START on either pad starts both players and releases the exchange.
    static int32_t states[2], slots[2], suspended;
    play(
        [] {
            SystemDataRef sd;
            sd->playMode = 1;
            sd->localPlayer = 0;
            sd->playerState[0] = sd->playerState[1] = 1;
            net_session.suspended = 1;
            game_flow.mode = 1, game_flow.phase = 2, game_flow.step = 2;
            for (int i = 0; i < 3; ++i) {
                versus_records_frame();
                task_sleep(1);
            }
            states[0] = sd->playerState[0], states[1] = sd->playerState[1];
            slots[0] = net_player_slot_state(0), slots[1] = net_player_slot_state(1);
            suspended = net_session.suspended;
            task_end();
        },
        20, [](int n) { pads(0, n == 1 ? kStart : 0); });
    EXPECT_EQ(states[0], 2);
    EXPECT_EQ(states[1], 2);
    EXPECT_EQ(slots[0], 0);
    EXPECT_EQ(slots[1], 0);
    EXPECT_EQ(suspended, 0);
    EXPECT_EQ(game_flow.step, 2) << "no status code yet: the screen stays";

    // A code other than 12: back to the select.
    static int32_t step_after;
    play(
        [] {
            SystemDataRef()->playMode = 1;
            net_player_end_state_set(0, 10);
            game_flow.mode = 1, game_flow.phase = 2, game_flow.step = 2;
            versus_records_frame();
            step_after = game_flow.step;
            versus_records_leave();
            task_end();
        },
        100);
    EXPECT_EQ(step_after, 3);
    EXPECT_EQ(game_flow.phase, 0) << "the select";

    // 12 while player 1 still decides: not yet; once it does: the edition's
    // reload, back to the front.
    static int32_t step_waiting, boot_state;
    play(
        [] {
            SystemDataRef sd;
            sd->playMode = 1;
            sd->playerState[0] = 3;  // player 0 has left
            sd->playerState[1] = 2;
            net_player_end_state_set(0, 12);
            game_flow.mode = 1, game_flow.phase = 2, game_flow.step = 2;
            versus_records_frame();
            step_waiting = game_flow.step;
            sd->playerState[1] = 1;
            for (;;) {
                versus_records_frame();
                task_sleep(1);
            }
        },
        600, [](int) { boot_state = hot_state().boot_state; });
    EXPECT_EQ(step_waiting, 2);
    EXPECT_EQ(handed_to_, &game_task) << "the edition's reload restarts the game task";
    EXPECT_EQ(game_flow.mode, 0);
    EXPECT_EQ(boot_state, 1);
}

}  // namespace
}  // namespace galvo
