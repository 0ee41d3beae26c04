// The player status lines: the text writer's format, the continue countdown
// from 10 to 0 a second at a time, GAME OVER for 181 frames, the flashing
// PRESS START, a join by START (at once, or deferred while the program is
// busy), both lines finishing the game, and the score comparison.
#include <gtest/gtest.h>

#include <string>

#include "games/pellam/interfaces/game_cells.h"
#include "games/pellam/port/pad_input.h"
#include "games/pellam/port/status_lines.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/tests/flow_driver.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;
using pellam_test::queue_entry;

// The text shown in `n` cells from (column, row): code c as character c + 0x30.
std::string shown(int column, int row, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(tile_codes()[32 * row + column + i] + 0x30);
    return s;
}

// The status part of one pass of the frame loop.
void status_frame() {
    status_wireless_counter_clear();
    player_status_draw(0);
    player_status_draw(1);
    status_counter_step();
}

class StatusLines : public ::testing::Test {
protected:
    void SetUp() override {
        pellam_test::machine_started();
        // A local play, as the shell's play-mode menu starts one.
        SystemDataRef system;
        system->playMode = 0;
        pads[0] = PadState{};
        pads[1] = PadState{};
        mem.lives_setting = 3;
        mem.game_mode = 2;
        mem.game_phase = 1;
        mem.game_state = 2;
    }
};

TEST_F(StatusLines, TextWriterFormat) {
    struct Case {
        std::vector<uint8_t> text;
        int cell;
        std::string expect;
        uint8_t colour;
    };
    const Case cases[] = {
        {{0x00, 0x21, 0x07, 'A', 'B', '?', 'C'}, 0x21, "AB@", 0x07},
        {{0x00, 0x40, 0x05, '1', 0, '2', '?'}, 0x40, "12@", 0x05},  // a 0 byte is skipped
        {{0x00, 0x60, 0x03, 'X', '/', 0x00, 0x80, 0x09, 'Y', '?'}, 0x80, "Y@", 0x09},
        {{0x03, 0xFE, 0x02, 'P', 'Q', 'R', '?'}, 0x3FE, "PQ", 0x02},  // stops at the end of tile RAM
    };
    for (const Case& c : cases) {
        pellam_test::machine_after_reset();
        tile_text_write(c.text.data());
        EXPECT_EQ(shown(c.cell % 32, c.cell / 32, static_cast<int>(c.expect.size())), c.expect);
        EXPECT_EQ(tile_colours()[c.cell], c.colour);
    }
    // The second case's first segment too.
    pellam_test::machine_after_reset();
    const uint8_t two[] = {0x00, 0x60, 0x03, 'X', '/', 0x00, 0x80, 0x09, 'Y', '?'};
    tile_text_write(two);
    EXPECT_EQ(shown(0, 3, 1), "X");
    EXPECT_EQ(tile_colours()[0x60], 3);
}

// A one-player game over: the countdown from 10, a step each second, then
// GAME OVER for 181 frames, then the lines finish the game.
TEST_F(StatusLines, CountdownThenGameOverThenTheGameEnds) {
    harness::run_console([&] {
        continue_state[0] = kStatusCountdown;
        continue_count[0] = 10;
        continue_state[1] = kStatusIdle;
        status_counter = 1;
        std::vector<std::pair<int, int>> counts;  // (frame, count shown)
        int frame = 0, over_from = -1, over_to = -1;
        for (; frame < 2000 && continue_state[0] != kStatusFinished; ++frame) {
            status_frame();
            if (continue_state[0] == kStatusCountdown) {
                ASSERT_EQ(shown(1, 3, 8), "CONTINUE");
                const std::string n = shown(1, 4, 9);
                const int value = n[3] == '@' ? n[4] - '0' : (n[3] - '0') * 10 + (n[4] - '0');
                if (counts.empty() || counts.back().second != value) counts.push_back({frame, value});
            }
            if (continue_state[0] == kStatusGameOver) {
                ASSERT_EQ(shown(1, 4, 9), "GAME@OVER");
                if (over_from < 0) over_from = frame;
                over_to = frame;
            }
        }
        ASSERT_EQ(counts.size(), 11u);
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(counts[static_cast<size_t>(i)].second, 10 - i);
            if (i > 0) {
                EXPECT_EQ(counts[static_cast<size_t>(i)].first - counts[static_cast<size_t>(i) - 1].first, 60);
            }
        }
        // One second after the tick that showed 0 (the 0 is first seen in the
        // frame after it), GAME OVER takes its place.
        EXPECT_EQ(over_from - counts.back().first, 59);
        EXPECT_EQ(over_to - over_from + 1, 181);
        // Both lines idle with the same command words: the game ends.
        EXPECT_EQ(continue_state[1], kStatusFinished);
        EXPECT_EQ(mem.game_substate, 1);
        EXPECT_EQ(mem.game_step, 0);
        EXPECT_EQ(mem.top_owner, 255);
        // No join once finished.
        pads[0].pressed = kButtonStart;
        status_frame();
        EXPECT_EQ(continue_state[0], kStatusFinished);
    });
}

TEST_F(StatusLines, IdleLineFlashesPressStart) {
    continue_state[0] = kStatusPlaying;
    continue_state[1] = kStatusIdle;
    status_counter = 1;
    std::vector<int> changes;
    std::string last;
    for (int f = 0; f < 200; ++f) {
        status_frame();
        const std::string s = shown(24, 3, 5) + shown(24, 4, 5);
        if (s != last) changes.push_back(f);
        last = s;
    }
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[1] - changes[0], 60);
    EXPECT_EQ(changes[2] - changes[1], 60);
    // One of the two looks is the words.
    bool words = false;
    for (int f = 0; f < 61; ++f) {
        status_frame();
        if (shown(24, 3, 5) == "PRESS" && shown(24, 4, 5) == "START") words = true;
    }
    EXPECT_TRUE(words);
}

// START during the countdown joins at once; while status_busy is set the
// press waits and joins on the first frame after it clears.
TEST_F(StatusLines, StartJoinsAtOnceOrWhenTheProgramAllows) {
    harness::run_console([&] {
        for (const bool busy : {false, true}) {
            SCOPED_TRACE(busy ? "busy" : "free");
            SetUp();
            set_be16(mem.camera_x, 0x0240);
            continue_state[0] = kStatusPlaying;
            continue_state[1] = kStatusCountdown;
            continue_count[1] = 7;
            mem.player_out[1] = 1;
            status_busy = busy ? 1 : 0;
            pads[1].pressed = kButtonStart;
            status_frame();
            pads[1].pressed = 0;
            if (busy) {
                EXPECT_EQ(continue_state[1], kStatusCountdown);
                EXPECT_EQ(start_deferred[1], 1);
                status_frame();
                EXPECT_EQ(continue_state[1], kStatusCountdown);
                status_busy = 0;
                status_frame();
            }
            EXPECT_EQ(continue_state[1], kStatusPlaying);
            EXPECT_EQ(start_deferred[1], 0);
            EXPECT_EQ(mem.player_out[1], 0);
            EXPECT_EQ(mem.two_players, 1);
            EXPECT_EQ(mem.two_player_flag, 1);
            EXPECT_EQ(lives_p2(), 2);
            const uint8_t* c = mem.craft_p2;
            EXPECT_EQ(c[obj::kState], 2);
            EXPECT_EQ(c[obj::kAction], 6);
            EXPECT_EQ(c[obj::kFlag3], 1);
            EXPECT_EQ(c[obj::kY], 136);
            EXPECT_EQ(be16(c + obj::kX), 0x0240 + 32);
            EXPECT_EQ(queue_entry(0), 0x032Cu);
            EXPECT_EQ(queue_entry(1), 0x0C01u);
        }
    });
}

TEST_F(StatusLines, ScoreNotBelowComparesHalves) {
    struct Case {
        uint8_t a[4], b[4];
        int expect;
    };
    const Case cases[] = {
        {{0, 0x12, 0x34, 0x50}, {0, 0x12, 0x34, 0x50}, 1},
        {{0, 0x12, 0x34, 0x60}, {0, 0x12, 0x34, 0x50}, 0},
        {{0, 0x11, 0x99, 0x90}, {0, 0x12, 0x00, 0x00}, 1},
        {{0x01, 0, 0, 0}, {0, 0x99, 0x99, 0x90}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(score_not_below(c.a, c.b), c.expect);
}

}  // namespace
