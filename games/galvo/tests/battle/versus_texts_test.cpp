// The versus mode's texts: the option lines' labels and values with the
// stage's name, the lit line of a side's cursor, the message line's two
// texts by its counter, and the record table's page (its digits at the
// column's x + 107 and the row's y, 99 for a value above, within the text
// layer's 400 entries).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "games/galvo/engine/battle/versus/versus.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

class VersusTextsTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        kept_.keep(versus_flow), kept_.keep(versus_settings), kept_.keep(versus_mode_sides);
        kept_.keep(versus_mode_records), kept_.keep(text_entries);
        for (TextEntry& e : text_entries) e = TextEntry{};
        versus_flow = VersusFlow{};
        for (VersusSide& s : versus_mode_sides) s = VersusSide{};
    }
    void TearDown() override {
        kept_.restore();
        FlowTest::TearDown();
    }
    // The shown text of the entries lying on row y (screen y), left to
    // right, in entries [from, to).
    static std::string row_text(int y, int from = 0, int to = kTextEntries) {
        std::vector<std::pair<int, char>> cells;
        for (int i = from; i < to; ++i) {
            const TextEntry& e = text_entries[i];
            if (e.page != 0 && e.y == 256 - y) cells.emplace_back(e.x, char(e.code));
        }
        std::stable_sort(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::string s;
        for (const auto& c : cells) s.push_back(c.second);
        return s;
    }
    static int shown() {
        int n = 0;
        for (const TextEntry& e : text_entries) n += e.page != 0;
        return n;
    }
    Kept kept_;
};

TEST_F(VersusTextsTest, TheOptionLinesShowTheirLabelsValuesAndTheStagesName) {
    struct Case {
        uint8_t stage_choice;
        const char* name;
    } const cases[] = {{0, "HARBOUR"}, {8, "TOWER"}, {12, "RANDOM"}};
    for (const Case& c : cases) {
        versus_settings = VersusSettings{2, 2, 1, 0, c.stage_choice, 0x22};
        versus_mode_sides[0].handicap = 3, versus_mode_sides[1].handicap = 5;
        versus_mode_sides[0].option_line = 4, versus_mode_sides[1].option_line = 0;
        versus_options_draw();
        // The labels from x 48, the values from x 176 (side 1's handicap at 264).
        EXPECT_EQ(row_text(176), "HANDICAP35") << "both sides' handicaps";
        EXPECT_EQ(text_entries[50].x, 176);
        EXPECT_EQ(text_entries[50].code, '3');
        EXPECT_EQ(text_entries[62].x, 264);
        EXPECT_EQ(text_entries[62].code, '5');
        EXPECT_EQ(row_text(144), "TIMEON");
        EXPECT_EQ(row_text(128), "ROUNDS2");
        EXPECT_EQ(row_text(112), std::string("STAGE") + c.name);
        // Lit where a cursor is: side 0 on the stage, side 1 on the handicap.
        EXPECT_EQ(text_entries[0].attribute, 46) << "HANDICAP lit";
        EXPECT_EQ(text_entries[10].attribute, 47) << "SPEED dim";
        EXPECT_EQ(text_entries[40].attribute, 46) << "STAGE lit";
    }
}

TEST_F(VersusTextsTest, TheMessageLineSwitchesTextsAtFortyOneAndHidesWithTheOptions) {
    const struct {
        uint8_t counter;
        const char* text;
    } cases[] = {{0, "PRESS START TO FIGHT"}, {40, "PRESS START TO FIGHT"}, {41, "UP DOWN CHOOSE  LEFT RIGHT CHANGE"},
                 {59, "UP DOWN CHOOSE  LEFT RIGHT CHANGE"}};
    for (const auto& c : cases) {
        versus_flow.message = c.counter;
        versus_options_draw();
        std::string s = row_text(72);
        EXPECT_EQ(s, c.text) << int(c.counter);
    }
    versus_options_hide();
    EXPECT_EQ(shown(), 0) << "nothing of the option screen stays";
}

TEST_F(VersusTextsTest, TheRecordTableDrawsThePageOfSideZerosColumnWithinTheTextLayer) {
    versus_mode_records[0][7] = 123;  // shown as 99
    versus_mode_records[17][11] = 5;
    versus_mode_records[0][2] = 44;   // on the other page
    versus_flow.record_column[0] = 7;
    ASSERT_EQ(versus_records_page(), 1);
    versus_records_draw();
    EXPECT_EQ(shown(), kRecordRows * kRecordPageColumns * 2) << "the page's 216 digits";
    // Column 7: x 184 + 107, row 0's y 197.
    ASSERT_EQ(row_text(197).size(), 12u);
    EXPECT_EQ(row_text(197).substr(2, 2), "99") << "a value past 99 shows 99";
    bool found = false;
    for (const TextEntry& e : text_entries)
        if (e.page != 0 && e.x == 184 + 107 && e.y == 256 - 197) found = true;
    EXPECT_TRUE(found) << "the column's x + 107";
    ASSERT_EQ(row_text(9).size(), 12u);
    EXPECT_EQ(row_text(9).substr(10, 2), "05") << "row 17's column 11";
    for (const TextEntry& e : text_entries)
        if (e.page != 0) { EXPECT_GE(e.x, 160 + 107) << "no digit of the page of columns 0-5"; }
}

}  // namespace
}  // namespace galvo
