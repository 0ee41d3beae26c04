// Score additions with their cap and milestones, the score bar's digits and
// the high score.
#include <gtest/gtest.h>

#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/tests/scores/score_fixture.h"
#include "games/galvo/tests/screen_text/drawn_text.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/panels/panels.h"

namespace galvo {
namespace {

// The digits' page: (768, 256), slot 16 + (768 - 64) / 64.
constexpr int8_t kFontPage = 27;

TEST_F(ScoreTest, AdditionsStopAtTheCapAndReportTheirMilestones) {
    struct Case {
        uint32_t start;
        int index;
        uint8_t pad_driven, joined, attract;
        uint32_t expected;
        Events events;
    };
    const Case cases[] = {
        {9999990, 1, 1, 0, 0, 9999999, {{5, 1}}},    // 100 more stops at the cap
        {99900, 1, 1, 0, 0, 100000, {{4, 1}}},       // 100000 is above 99999
        {99899, 1, 1, 0, 0, 99999, {}},              // not above 99999
        {499999, 0, 0, 1, 0, 500000, {{5, 1}}},      // a joined side; (5, 1) and not (4, 1)
        {0, 13, 1, 0, 0, 1000000, {{5, 1}}},         // entry 13: 1000000
        {50, 17, 1, 0, 0, 3050, {}},                 // entry 17: 3000
        {250, 2, 0, 0, 0, 250, {}},                  // neither pad-driven nor joined
        {250, 2, 1, 0, 1, 250, {}},                  // the attract cycle
        {250, 18, 1, 0, 0, 250, {}},                 // past the 18 entries
        {250, -1, 1, 0, 0, 250, {}},
    };
    for (const Case& c : cases) {
        for (int side = 0; side < 2; ++side) {
            events().clear();
            fighters[1 - side].score = 0;
            FighterRecord& f = fighters[side];
            f.score = c.start, f.pad_driven = c.pad_driven, f.joined = c.joined;
            attract_flag = c.attract;
            score_add(c.index, side);
            EXPECT_EQ(f.score, c.expected) << c.start << " + entry " << c.index << " side " << side;
            EXPECT_EQ(events(), c.events) << c.start << " + entry " << c.index;
            EXPECT_EQ(fighters[1 - side].score, 0u);
        }
    }
}

TEST_F(ScoreTest, MilestonesComeAgainOnEveryLaterAddition) {
    fighters[0].pad_driven = 1;
    fighters[0].score = 499000;
    score_add(4, 0);  // 500000
    score_add(1, 0);
    score_add(1, 0);
    EXPECT_EQ(events(), (Events{{5, 1}, {5, 1}, {5, 1}}));
    EXPECT_EQ(fighters[0].score, 500200u);
}

TEST_F(ScoreTest, TheScoreBarShowsTheScoreAndTheHighScoreItReached) {
    FighterRecord& f = fighters[1];
    f.pad_driven = 1;
    f.score = 1134;
    high_score = 1234;
    EXPECT_EQ(score_add(1, 1), 1);  // 1234, equal to the high score
    const uint16_t codes[7] = {96, 96, 96, 0x71, 0x72, 0x73, 0x74};
    for (int i = 0; i < 7; ++i) {
        const TextEntry& e = text_entries[kScoreEntriesSide1 + i];
        EXPECT_EQ(e.code, codes[i]) << i;
        EXPECT_EQ(e.x, 248 + 12 * i);
        EXPECT_EQ(e.y, 255 - 230);
        EXPECT_EQ(e.page, kFontPage);
        EXPECT_EQ(e.attribute, kScoreAttribute);
        const TextEntry& h = text_entries[kScoreEntriesHigh + i];
        EXPECT_EQ(h.code, codes[i]) << i;
        EXPECT_EQ(h.x, 171 + 12 * i);
        EXPECT_EQ(h.y, 255 - 240);
    }
    EXPECT_EQ(high_score, 1234u);

    // Below the high score the high-score digits stay as they are.
    text_entries[kScoreEntriesHigh].code = 0;
    high_score = 5000;
    score_add(1, 1);
    EXPECT_EQ(text_entries[kScoreEntriesSide1 + 4].code, 0x73);  // 1334
    EXPECT_EQ(text_entries[kScoreEntriesHigh].code, 0);
    EXPECT_EQ(high_score, 5000u);
}

TEST_F(ScoreTest, OutsideArcadePlayScoresChangeUndrawn) {
    for (uint8_t kind = 1; kind <= 3; ++kind) {
        play_kind = kind;
        fighters[0].pad_driven = 1;
        fighters[0].score = 0;
        text_entries[kScoreEntriesSide0 + 6].code = 7;
        EXPECT_EQ(score_add(5, 0), 0);
        EXPECT_EQ(fighters[0].score, 2000u);
        EXPECT_EQ(text_entries[kScoreEntriesSide0 + 6].code, 7) << int(kind);
        EXPECT_EQ(high_score, 0u);
    }
}

TEST_F(ScoreTest, BonusAndStagePointsFollowTheirOwnGates) {
    // The bonus follows the side-enable mask by the side's number, also in
    // the attract cycle, and draws nothing.
    attract_flag = 1;
    active_sides = 2;
    fighters[0].score = fighters[1].score = 9999000;
    score_add_bonus(0, 9);
    score_add_bonus(1, 9);
    EXPECT_EQ(fighters[0].score, 9999000u);
    EXPECT_EQ(fighters[1].score, 9999999u);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(text_entries[kScoreEntriesSide1].page, 0);

    // Stage points: pad-driven sides only, capped.
    fighters[0].pad_driven = 1;
    fighters[0].stage_points = 9999500;
    score_add_stage(4, 0);
    score_add_stage(11, 1);
    EXPECT_EQ(fighters[0].stage_points, 9999999);
    EXPECT_EQ(fighters[1].stage_points, 0);
    EXPECT_EQ(fighters[0].score, 9999000u);
}

TEST_F(ScoreTest, TheBarShowsTheHighScoreAndTheScoresOfTheSidesInPlay) {
    high_score = 20000;
    fighters[0].panel_active = 1, fighters[0].score = 300;
    fighters[1].score = 400;
    score_bar_setup();
    EXPECT_EQ(text_entries[kScoreEntriesHigh + 2].code, 0x72);
    EXPECT_EQ(text_entries[kScoreEntriesHigh + 2].x, 171 + 24);
    EXPECT_EQ(text_entries[kScoreEntriesSide0 + 4].code, 0x73);
    EXPECT_EQ(text_entries[kScoreEntriesSide1 + 4].page, 0);  // side 1 not in play
    // In the attract cycle the sides' scores stay off the bar.
    text_entries[kScoreEntriesSide0 + 4] = TextEntry{};
    attract_flag = 1;
    score_bar_setup();
    EXPECT_EQ(text_entries[kScoreEntriesSide0 + 4].page, 0);
    EXPECT_EQ(text_entries[kScoreEntriesHigh + 2].code, 0x72);
    // Outside arcade play nothing.
    text_entries[kScoreEntriesHigh + 2] = TextEntry{};
    play_kind = 1;
    score_bar_setup();
    EXPECT_EQ(text_entries[kScoreEntriesHigh + 2].page, 0);
}

// The score bar as a person reads it off the drawn text layer: its top line
// "HI", the leader's initials (from x 130) and the high score (from x 171,
// y 240), and below it, 10 pixels down, side 0's "1P" (x 49) and its score
// (from x 81, y 230); each line read in its own 9 rows, so that letters of
// one line reaching into the other do not read.
TEST_F(ScoreTest, TheScoreBarsTwoLinesReadApartWithTheLeadersInitials) {
    RankEntry kept = ranking[0];
    ranking[0].score = 50000;
    ranking[0].name[0] = 'T', ranking[0].name[1] = 'W', ranking[0].name[2] = 'Y';
    high_score = 50000;
    fighters[0].panel_active = 1, fighters[0].score = 12345;
    text_layer_clear();
    score_bar_setup();
    top_score_draw();
    const console::Rgba f = drawn_text::text_layer_picture();
    ranking[0] = kept;
    const auto letters = drawn_text::status_letters(8, 9);
    const auto digits = drawn_text::status_digits(12, 9);
    EXPECT_EQ(drawn_text::read(f, 108, 16, 2, 8, 8, 9, letters), "HI");
    EXPECT_EQ(drawn_text::read(f, 130, 16, 3, 8, 8, 9, letters), "TWY");
    EXPECT_EQ(drawn_text::read(f, 171, 255 - 240, 7, 12, 12, 9, digits), "  50000");
    EXPECT_EQ(drawn_text::read(f, 49, 256 - 230, 1, 16, 12, 9, digits), "1");
    EXPECT_EQ(drawn_text::read(f, 65, 256 - 230, 1, 16, 8, 9, letters), "P");
    EXPECT_EQ(drawn_text::read(f, 81, 255 - 230, 7, 12, 12, 9, digits), "  12345");
}

TEST_F(ScoreTest, DigitsBlankTheLeadingZerosOfTheFirstSix) {
    struct Case {
        uint32_t value;
        uint8_t digits[8];
    };
    const Case cases[] = {
        {0, {96, 96, 96, 96, 96, 96, 0, 255}},
        {10, {96, 96, 96, 96, 96, 1, 0, 255}},
        {1000000, {1, 0, 0, 0, 0, 0, 0, 255}},
        {9999999, {9, 9, 9, 9, 9, 9, 9, 255}},
        {304050, {96, 3, 0, 4, 0, 5, 0, 255}},
        {12345678, {9, 9, 9, 9, 9, 9, 9, 255}},  // shown at the cap
    };
    for (const Case& c : cases) {
        const ScoreDigits d = score_to_digits(c.value);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(d.digit[i], c.digits[i]) << c.value << " digit " << i;
    }
}

TEST_F(ScoreTest, SmallAndBigDigitsTakeTheirCodesAndWidths) {
    EXPECT_EQ(digit_small_put(5, 100, 40, 10, 7), 112);
    EXPECT_EQ(text_entries[10].code, 0x77);
    EXPECT_EQ(digit_big_put(5, 100, 40, 11, 0x1A), 116);
    EXPECT_EQ(text_entries[11].code, 0xCA);  // digit & 15
    EXPECT_EQ(digit_big_put(6, 30, 41, 12, kDigitBlank), 46);
    const TextEntry& e = text_entries[12];
    EXPECT_EQ(e.code, 96);
    EXPECT_EQ(e.x, 30);
    EXPECT_EQ(e.y, 41);  // the y field as given
    EXPECT_EQ(e.attribute, 6);
    EXPECT_EQ(e.page, kFontPage);
    // Outside the layer nothing is written, the x still moves on.
    EXPECT_EQ(digit_small_put(5, 0, 0, kTextEntries, 1), 12);
    EXPECT_EQ(digit_small_put(5, 0, 0, -1, 1), 12);
}

}  // namespace
}  // namespace galvo
