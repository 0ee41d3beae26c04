// The scroll register words: the six words and the four BG3 mirrors from the
// layers' scroll words with their source offsets, BG1's horizontal word held
// by $19DC, a negative offset holding BG2's word, nothing composed in mode 7
// but in stage 4; the four limit tests.
#include <gtest/gtest.h>

#include "games/morevant/program/scroll/camera.h"
#include "games/morevant/program/scroll/map_layers.h"
#include "games/morevant/program/scroll/scroll_words.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::set_w;
using cells::w;

class ScrollWordsTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        set_w(kScroll1X, 0x0111);
        set_w(kScroll1Y, 0x0122);
        set_w(kScroll2X, 0x0233);
        set_w(kScroll2Y, 0x0244);
        set_w(kScroll3X, 0x0355);
        set_w(kScroll3Y, 0x0366);
        set_w(0x19A5, 0x0A05);
        set_w(0x19A9, 0x0A09);
        *direct_cell(0x52) = 1;
    }
    static std::vector<uint16_t> words() {
        return {w(kBg1H), w(kBg1V), w(kBg2H), w(kBg2V), w(kBg3H), w(kBg3V),
                w(0x1F58), w(0x1F5D), w(0x1F5A), w(0x1F5F)};
    }
};

TEST_F(ScrollWordsTest, TheWordsComeFromTheLayersThroughTheirOffsets) {
    xr_compose_bg_scroll();
    EXPECT_EQ(words(), (std::vector<uint16_t>{0x111, 0x122, 0x233, 0x244, 0x355, 0x366, 0x355, 0x355, 0x366, 0x366}));
    // Offsets of 626 show the auxiliary plane's $19A5 / $19A9 on BG2.
    set_w(kBg2HSource, 626);
    set_w(kBg2VSource, 626);
    xr_compose_bg_scroll();
    EXPECT_EQ(w(kBg2H), 0x0A05);
    EXPECT_EQ(w(kBg2V), 0x0A09);
    // Held: BG1's horizontal word by $19DC bit 7, BG2's by a negative offset;
    // the others still composed.
    set_w(kBg2HSource, 0xFFFF);
    set_w(kBg2VSource, 0);
    b(kBg1HHeld) = 0x80;
    set_w(kScroll1X, 0x0999);
    set_w(kScroll2X, 0x0888);
    set_w(kScroll3X, 0x0777);
    xr_compose_bg_scroll();
    EXPECT_EQ(w(kBg1H), 0x0111);
    EXPECT_EQ(w(kBg2H), 0x0A05);
    EXPECT_EQ(w(kBg2V), 0x0244);
    EXPECT_EQ(w(kBg3H), 0x0777);
}

TEST_F(ScrollWordsTest, ModeSevenComposesNothingButInStageFour) {
    *direct_cell(0x52) = 7;
    b(kStage) = 3;
    xr_compose_bg_scroll();
    EXPECT_EQ(words(), std::vector<uint16_t>(10, 0));
    b(kStage) = 4;
    xr_compose_bg_scroll();
    EXPECT_EQ(w(kBg1H), 0x0111);
    EXPECT_EQ(w(kBg3V), 0x0366);
}

TEST_F(ScrollWordsTest, TheLimitTestsClearTheRowsWord) {
    struct Case {
        void (*test)();
        uint32_t cell;
        uint16_t value;
        bool cleared;
    };
    const Case cases[] = {
        {xr_scroll_limit_test_a32, kAuxScrollA, 0xFFE0, false}, {xr_scroll_limit_test_a32, kAuxScrollA, 0xFFDF, true},
        {xr_scroll_limit_test_a32, kAuxScrollA, 0x0000, true},  {xr_scroll_limit_test_a0, kAuxScrollA, 0x0000, true},
        {xr_scroll_limit_test_a0, kAuxScrollA, 0x0001, false},  {xr_scroll_limit_test_b16, kAuxScrollB, 0xFFF0, false},
        {xr_scroll_limit_test_b16, kAuxScrollB, 0xFFEF, true},  {xr_scroll_limit_test_b0, kAuxScrollB, 0x0000, true},
        {xr_scroll_limit_test_b0, kAuxScrollB, 0x0001, false},
    };
    for (const Case& c : cases) {
        set_w(c.cell, c.value);
        set_w(kRowRecords + 3, 0x1234);
        set_w(kRowRecords, 0x5678);
        *reg_x.w = 3;
        c.test();
        EXPECT_EQ(w(kRowRecords + 3), c.cleared ? 0 : 0x1234) << "value " << c.value;
        EXPECT_EQ(w(kRowRecords), 0x5678) << "only the word at X";
    }
}

}  // namespace
}  // namespace morevant::test
