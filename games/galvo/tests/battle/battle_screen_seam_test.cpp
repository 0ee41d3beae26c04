// The plain battle screen: its frames play the round intro and the opening
// announcement by their lengths, and ask the screen layers for the planes.
#include "games/galvo/engine/battle/battle_screen_seam.h"

#include "games/galvo/tests/battle/battle_seams_guard.h"

namespace {

using namespace galvo;
using BattleScreenSeamTest = galvo_test::BattleSeamsGuard;

// Counts battle_screen_frame calls to pin two lengths, 30 frames for the round intro and 60 for
// the opening announcement. The table stops one frame short of each limit and then exactly on it,
// which catches a count that is off by one either way. Each row resets the screen and sets the
// flags itself; only the frame total runs on through all rows.
TEST_F(BattleScreenSeamTest, TheIntroEndsOnItsThirtiethFrameAndTheAnnouncementOnItsSixtieth) {
    struct Case {
        const char* what;
        uint8_t intro_active, announcing;
        int frames;
        uint8_t done_after, flag_after;
    } const cases[] = {
        {"29 frames of intro", 1, 0, 29, 0, 0},
        {"30 frames of intro", 1, 0, 30, 1, 0},
        {"no intro running", 0, 0, 40, 0, 0},
        {"59 frames of announcement", 0, 1, 59, 0, 1},
        {"60 frames of announcement", 0, 1, 60, 0, 0},
    };
    for (const Case& c : cases) {
        battle_screen_reset();
        round_intro_active = c.intro_active;
        intro_done = 0;
        round_start_flags[0] = c.announcing;
        for (int i = 0; i < c.frames; ++i) battle_screen_frame();
        EXPECT_EQ(intro_done, c.done_after) << c.what;
        EXPECT_EQ(round_start_flags[0], c.flag_after) << c.what;
        EXPECT_EQ(battle_screen_shown, 1) << c.what;
    }
    // 218 in total: each call counts, intro or not, and battle_screen_reset leaves this total
    // alone.
    EXPECT_EQ(pending::battle_frames, 29 + 30 + 40 + 59 + 60);
}

TEST_F(BattleScreenSeamTest, AnIntroCutShortStartsItsCountAgain) {
    battle_screen_reset();
    round_intro_active = 1, intro_done = 0;
    for (int i = 0; i < 20; ++i) battle_screen_frame();
    round_intro_active = 0;
    // This single frame with the flag at 0 is where the count must start again; carried over, it
    // would reach 20 + 29 = 49 and end the second intro early.
    battle_screen_frame();
    round_intro_active = 1;
    for (int i = 0; i < 29; ++i) battle_screen_frame();
    EXPECT_EQ(intro_done, 0) << "the second intro's 29 frames are not its 30";
    battle_screen_frame();
    EXPECT_EQ(intro_done, 1);
}

}  // namespace
