// A one-player game from the attract side to the restart, through the
// program and the status lines as the frame loop runs them: START, the
// 312-frame opening, play, the last craft lost, the continue countdown from
// 10, GAME OVER for 181 frames, the high-score check, name entry ended by its
// time-out, the entry in the score table and the top score in the option
// block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/pellam/interfaces/option_pack.h"
#include "games/pellam/port/pad_input.h"
#include "games/pellam/port/status_lines.h"
#include "games/pellam/program/craft/craft_loss.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/attract/rank_entry.h"
#include "games/pellam/tests/flow_driver.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;
using pellam_test::loop_frame;
using pellam_test::Triple;
using pellam_test::triple;

using pellam_test::bcd;

std::string shown(int column, int row, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(tile_codes()[32 * row + column + i] + 0x30);
    return s;
}

// Frames until `done` holds (at most `limit`); the number run.
template <typename F>
int run_until(F done, int limit) {
    for (int i = 1; i <= limit; ++i) {
        loop_frame();
        if (done()) return i;
    }
    return -1;
}

TEST(OnePlayerGame, FromStartToTheScoreTable) {
    harness::run_console([] {
        pellam_test::machine_started();
        // A local play, as the shell's play-mode menu starts one.
        SystemDataRef system;
        system->playMode = 0;
        pads[0] = PadState{};
        pads[1] = PadState{};
        // The saved tables: 50000 down to 10000.
        for (int i = 0; i < kRankEntries; ++i) bcd(mem.rank_table + 8 * i, 50000 - 10000 * i);

        ASSERT_GT(run_until([] { return triple() == Triple{1, 1, 4}; }, 100), 0);
        // START as the port presses it for a game from the shell: one frame.
        mem.input_ports[kInputSystem] = static_cast<uint8_t>(~kInputStart1);
        loop_frame();
        mem.input_ports[kInputSystem] = 0xFF;
        ASSERT_EQ(mem.game_mode, 2);
        EXPECT_EQ(mem.in_play, 1);

        // The opening: 312 frames from its set-up to play.
        ASSERT_GT(run_until([] { return triple() == Triple{2, 0, 2}; }, 100), 0);
        EXPECT_EQ(run_until([] { return mem.game_phase == 1; }, 1000), 312);
        ASSERT_GT(run_until([] { return triple() == Triple{2, 1, 2}; }, 200), 0);
        for (int i = 0; i < 120; ++i) loop_frame();
        ASSERT_EQ(triple(), (Triple{2, 1, 2}));

        // The last craft lost with a score the table takes.
        bcd(mem.score_p1, 35000);
        bcd(mem.top_score, 50000);
        cpu.x = mem.craft_p1;
        tr_craft_game_over();

        // The continue countdown: 10 down to 0, one a second.
        std::vector<int> counts;
        int over_frames = 0;
        for (int f = 0; f < 3000 && continue_state[0] != kStatusFinished; ++f) {
            loop_frame();
            if (continue_state[0] == kStatusCountdown && shown(1, 3, 8) == "CONTINUE") {
                const std::string n = shown(1, 4, 9);
                const int value = n[3] == '@' ? n[4] - '0' : (n[3] - '0') * 10 + (n[4] - '0');
                if (counts.empty() || counts.back() != value) counts.push_back(value);
            }
            if (continue_state[0] == kStatusGameOver) {
                EXPECT_EQ(shown(1, 4, 9), "GAME@OVER");
                ++over_frames;
            }
        }
        EXPECT_EQ(counts, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
        EXPECT_EQ(over_frames, 181);
        EXPECT_EQ(continue_state[0], kStatusFinished);

        // Game over, the save request, the high-score check, name entry.
        ASSERT_GT(run_until([] { return triple() == Triple{2, 2, 0}; }, 2000), 0);
        EXPECT_EQ(mem.lives_lock, 0);
        ASSERT_GT(run_until([] { return triple() == Triple{2, 3, 1} && mem.game_substate == 1; }, 100), 0);
        EXPECT_EQ(mem.entry_flags[entry::kP1], 1);
        EXPECT_EQ(mem.entry_flags[entry::kP1Place], 2);
        // No input: the time-out ends the naming.
        const int naming = run_until([] { return mem.game_substate == 2; }, 5000);
        EXPECT_EQ(naming, 1 + 3400 + 1);
        ASSERT_GT(run_until([] { return triple() == Triple{0, 0, 0}; }, 1000), 0);

        // The table holds the entry with the name as it stood; the option
        // block holds the top score and the tables.
        const uint8_t expect_entry[8] = {0x00, 0x03, 0x50, 0x00, kNameUnset, kNameUnset, kNameUnset, kNameUnset};
        EXPECT_EQ(std::vector<uint8_t>(mem.rank_table + 16, mem.rank_table + 24),
                  std::vector<uint8_t>(expect_entry, expect_entry + 8));
        EXPECT_EQ(std::vector<uint8_t>(option_pack.top_score, option_pack.top_score + 4),
                  (std::vector<uint8_t>{0x00, 0x05, 0x00, 0x00}));
        EXPECT_EQ(std::vector<uint8_t>(mem.saved_top_score, mem.saved_top_score + 4),
                  (std::vector<uint8_t>{0x00, 0x05, 0x00, 0x00}));
        const uint8_t* packed = reinterpret_cast<const uint8_t*>(option_pack.rank);
        EXPECT_EQ(std::vector<uint8_t>(packed + 16, packed + 24), std::vector<uint8_t>(expect_entry, expect_entry + 8));
        EXPECT_EQ(port.frame_shell_request, 2);
    });
}

}  // namespace
