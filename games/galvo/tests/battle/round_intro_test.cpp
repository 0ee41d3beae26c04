// The round intro's timing: the battle screen's frames play the round intro
// and the opening announcement by their lengths.
#include "games/galvo/engine/battle/camera/round_intro.h"

#include "games/galvo/tests/battle/battle_flow_guard.h"

namespace {

using namespace galvo;
using RoundIntroTest = galvo_test::BattleFlowGuard;

// The cases sit one frame either side of each length: after 29 frames intro_done is still 0 and
// the 30th sets it, while round_start_flags[0] holds through 59 frames and clears on the 60th. The
// case with neither running shows that 40 idle frames alone never finish an intro.
TEST_F(RoundIntroTest, TheIntroEndsOnItsThirtiethFrameAndTheAnnouncementOnItsSixtieth) {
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
        // The frame counts outlive a case, so without this reset the 29 frames of the first would
        // run on into the second.
        round_intro_reset();
        round_intro_active = c.intro_active;
        intro_done = 0;
        round_start_flags[0] = c.announcing;
        for (int i = 0; i < c.frames; ++i) round_intro_frame();
        EXPECT_EQ(intro_done, c.done_after) << c.what;
        EXPECT_EQ(round_start_flags[0], c.flag_after) << c.what;
    }
}

TEST_F(RoundIntroTest, AnIntroCutShortStartsItsCountAgain) {
    round_intro_reset();
    round_intro_active = 1, intro_done = 0;
    for (int i = 0; i < 20; ++i) round_intro_frame();
    // One frame with the intro off is enough to drop the count. Without it the 20 frames before
    // and the 29 after would make 49, well past 30.
    round_intro_active = 0;
    round_intro_frame();
    round_intro_active = 1;
    for (int i = 0; i < 29; ++i) round_intro_frame();
    EXPECT_EQ(intro_done, 0) << "the second intro's 29 frames are not its 30";
    round_intro_frame();
    EXPECT_EQ(intro_done, 1);
}

}  // namespace
