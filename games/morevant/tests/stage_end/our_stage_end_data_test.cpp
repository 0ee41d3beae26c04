// Our program image's stage-end tables read through the routines: every
// stage's goal target (and stage 8's special one) lies on the playfield
// above its ground (in the first section, stage 2's in its boss's arena); the stage-end windows' line tables end within the
// table and their copies stay inside the palette buffer; the curtains of
// stages 6-8 rise for less than 256 frames with their third window's edges
// in order; every fade parameter selects rows (parameter 0 all of them);
// the stage end's sprite set words are set.
#include <gtest/gtest.h>

#include <initializer_list>

#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/program/stage_end/curtain.h"
#include "games/morevant/program/stage_end/ending_object.h"
#include "games/morevant/program/stage_end/goal_token.h"
#include "games/morevant/program/stage_end/screen_anchored.h"
#include "games/morevant/program/stage_end/stage_end_window.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

class OurStageEndDataTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        load_our_program_image();
    }
};

TEST_F(OurStageEndDataTest, EveryGoalTargetLiesOnThePlayfieldAboveItsGround) {
    struct Case {
        uint8_t stage, prize, loop;
    } cases[11];
    for (uint8_t s = 0; s < 10; ++s) cases[s] = {s, 0, 0};
    cases[10] = {8, 0x0E, 1};
    for (const Case& c : cases) {
        use_slot(19);
        cells::b(kStageByte) = c.stage;
        cells::b(kHeldPrize) = c.prize;
        obj::set_w(obj::kX, 0x0100);
        obj::set_w(obj::kY, 0x0040);
        xr_goal_token_init();
        const uint16_t x = obj::w(kTokenTargetX + 1), y = obj::w(kTokenTargetY + 1);
        // In the first section; stage 2's in the rotating-layer boss's
        // arena, where the boss holds the view (x 0x1900 to the map's end).
        const bool arena = c.stage == writer::kRotorStage;
        EXPECT_GT(x, arena ? 0x1900 : 0x0100) << int{c.stage};
        EXPECT_LT(x, arena ? writer::play_columns(c.stage) * 0x100 : writer::kSectionEnd) << int{c.stage};
        EXPECT_GT(y, 0x0040) << int{c.stage};
        EXPECT_LE(y, writer::section_start(c.stage, 0).y) << int{c.stage} << ": no lower than the player stands";
        EXPECT_LT(obj::w(kTokenStepX), 0x0800) << "a distance under 512 pixels, kept whole";
    }
}

TEST_F(OurStageEndDataTest, TheWindowLineTablesEndAndTheCopiesStayInsideThePalette) {
    for (uint32_t s = 0; s < 2; ++s) {
        const uint16_t table = cells::rom_w(0, kWindowRecords + 6 * s + 4);
        uint32_t lines = 0, groups = 0;
        for (uint32_t a = table; cells::rom_b(0, a) != 0 && groups < 8; a += 5, ++groups) lines += cells::rom_b(0, a);
        EXPECT_LT(groups, 8u) << s;
        EXPECT_LE(lines, 224u) << s;
        const uint16_t src = cells::rom_w(0, kWindowCopies + 4 * s), dst = cells::rom_w(0, kWindowCopies + 4 * s + 2);
        EXPECT_LE(src + 32u, kPaletteBufferBytes) << s;
        EXPECT_LE(dst + 32u, kPaletteBufferBytes) << s;
    }
}

TEST_F(OurStageEndDataTest, TheCurtainsRiseUnder256FramesWithTheirEdgesInOrder) {
    for (uint32_t k = 0; k < 3; ++k) {
        const uint32_t record = kCurtainRecords + 8 * k;
        EXPECT_GE(cells::rom_b(0, record + 3), 2) << k;
        EXPECT_LT(cells::rom_b(0, record + 5), cells::rom_b(0, record + 6)) << k;
        const uint16_t script = cells::rom_w(0, kCurtainPlaces + 2 * (6 + k));
        EXPECT_GE(script, 0x2000) << k;
        EXPECT_LT(script, 0x2300) << k;
    }
}

TEST_F(OurStageEndDataTest, EveryFadeParameterSelectsRows) {
    for (uint32_t p = 0; p < 5; ++p) {
        const uint16_t r = cells::rom_w(0, kFadeRowListOffsets + 2 * p);
        int rows = 0;
        for (uint32_t row = 0; row < 16; ++row) rows += cells::rom_w(0, kFadeRowLists + r + 2 * row) != 0;
        EXPECT_GT(rows, 0) << p;
        if (p == 0) {
            EXPECT_EQ(rows, 16);
        }
        EXPECT_LE(kFadeRowLists + r + 32u, kGoalTargets) << "the lists end before the goal targets";
    }
}

TEST_F(OurStageEndDataTest, TheSpriteSetWordsAreSet) {
    for (uint32_t a : {kPanelSprites, kGoalTokenSprites, kEdgeSitterSprites, kWindowSprites0, kWindowSprites1, kEndingSprites})
        EXPECT_NE(cells::rom_w(0, a), 0) << a;
}

}  // namespace
}  // namespace morevant::test
