// The status panels: the vitality gauge's cells by value and maximum, the
// set-up's scores and elements, the gauge counting up from 0 and a hit's
// fall a point a frame with the lost part flickering, the hurt portrait, the
// award queue paid in one frame, two panels (player 2 in slot 2, player 3
// never drawn), the "LEVEL UP" sequence's states and the extra-life banner.
#include <gtest/gtest.h>

#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/stage/panel_elements.h"
#include "games/tallowmere/program/stage/status_panels.h"
#include "games/tallowmere/tests/stage/stage_fixture.h"

namespace tallowmere_test {
namespace {

constexpr uint32_t kPanel1 = 0x22000;

struct Cell {
    uint16_t code, attribute;
    bool operator==(const Cell&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Cell& c) {
    return o << std::hex << "{0x" << c.code << ", " << std::dec << c.attribute << "}";
}

Cell cell(uint32_t at) { return {code_at(at), attribute_at(at)}; }

class StatusPanels : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        a5_wb(kPlayByte, 1);
        a5_wb(kGameMode, 12);
    }
    static void player(int n, uint8_t cls, int16_t vitality, int16_t maximum) {
        const uint16_t r = player_record(n);
        a5_wb(r + pr::kActive, 1);
        a5_wb(r + pr::kClass, cls);
        a5_ww(r + pr::kVitality, static_cast<uint16_t>(vitality));
        a5_ww(r + pr::kMaxVitality, static_cast<uint16_t>(maximum));
        a5_wb(r + pr::kLevel, 3);
        a5_wb(r + pr::kWeapon, 1);
        a5_wb(r + pr::kArmour, 2);
        a5_wb(r + pr::kLives, 3);
        a5_wl(r + pr::kNextLevelAt, kBcdNever);
        a5_wl(r + pr::kNextExtendIn, 0x99999999);
    }
    // A frame of the panel state (the task's call).
    static void frame() {
        a5_ww(kModeFrames, a5_rw(kModeFrames) + 1u);
        M68kRegs.A0 = a5_address(kPanels);
        if (a5_b(kPanels) == 0) panels_setup();
        else panels_run();
    }
    static int16_t shown_vitality(int n) { return a5_rw_s(static_cast<uint16_t>(kPanels + panels::vitality + 2 * n)); }
    // The two digits of player 1's vitality number.
    static int vitality_number() {
        const uint16_t tens = code_at(cell_at(kPanel1 + panel_at::vitality)) - 0xC080;
        const uint16_t ones = code_at(cell_at(kPanel1 + panel_at::vitality + kColumnBytes)) - 0xC080;
        return (tens == 32 ? 0 : tens) * 10 + ones;
    }
};

TEST_F(StatusPanels, TheGaugeCellsByValueAndMaximum) {
    struct Case {
        int16_t value, maximum;
        std::vector<Cell> cells;  // from the gauge's first column on, ending with the cap
    };
    const Case cases[] = {
        {3, 8, {{0xC404, 0}, {0xC421, 0}}},
        {8, 8, {{0xC400, 0}, {0xC421, 0}}},
        {20, 24, {{0xC400, 0}, {0xC410, 1}, {0xC414, 2}, {0xC421, 0}}},
        {12, 40, {{0xC400, 0}, {0xC414, 1}, {0xC420, 2}, {0xC420, 3}, {0xC420, 0}, {0xC421, 0}}},
        {40, 96, {{0xC400, 0}, {0xC410, 1}, {0xC410, 2}, {0xC410, 3}, {0xC408, 0}, {0xC420, 1}, {0xC420, 2},
                  {0xC420, 3}, {0xC420, 0}, {0xC420, 1}, {0xC420, 2}, {0xC420, 3}, {0xC421, 0}}},
        {95, 200, {{0xC400, 0}, {0xC410, 1}, {0xC410, 2}, {0xC410, 3}, {0xC408, 0}, {0xC408, 1}, {0xC408, 2},
                   {0xC408, 3}, {0xC418, 0}, {0xC418, 1}, {0xC418, 2}, {0xC419, 3}, {0xC421, 0}}},
    };
    for (const Case& c : cases) {
        fresh();
        M68kRegs.A1 = cell_at(kPanel1 + panel_at::vitality);
        M68kRegs.D2 = c.value, M68kRegs.D3 = c.maximum;
        vitality_gauge_put();
        std::vector<Cell> got;
        for (size_t k = 0; k < c.cells.size(); ++k) got.push_back(cell(cell_at(kPanel1 + panel_at::gauge) + kColumnBytes * k));
        EXPECT_EQ(got, c.cells) << "value " << c.value << " maximum " << c.maximum;
        // The two digits before the gauge (a blank tens for one digit).
        EXPECT_EQ(code_at(cell_at(kPanel1 + panel_at::vitality + kColumnBytes)), 0xC080 + c.value % 10);
        // The gauge's other cells of its twelve are reset to 0xC090.
        if (c.cells.size() < 12) {
            EXPECT_EQ(code_at(cell_at(kPanel1 + panel_at::gauge) + kColumnBytes * c.cells.size()), 0xC090);
        }
    }
}

TEST_F(StatusPanels, TheSetUpDrawsScoresAndElementsAndTheGaugeCountsUpFromZero) {
    player(0, 2, 40, 48);
    a5_wl(player_record(0) + pr::kScore, 0x1234);
    panels_init();
    frame();
    EXPECT_EQ(a5_b(kPanels), 2);
    // Score 1234 in slot 0, blanks before it.
    EXPECT_EQ(code_at(cell_at(0x22308, 3)), 0xC010);
    EXPECT_EQ(code_at(cell_at(0x22308, 4)), 0xC001);
    EXPECT_EQ(code_at(cell_at(0x22308, 7)), 0xC004);
    // "   FIGHTER L " and the fighter's portrait (1212, attribute 13).
    EXPECT_EQ(code_at(cell_at(kPanel1 + panel_at::class_name, 3)), 0xC080 + 'F');
    EXPECT_EQ(cell(cell_at(kPanel1 + panel_at::portrait)), (Cell{0xC000 + 1212, 13}));
    // The lives icon for 3 lives (2246) and the level number 4.
    EXPECT_EQ(code_at(cell_at(kPanel1 + panel_at::lives)), 0xC000 + 2246);
    EXPECT_EQ(code_at(cell_at(kPanel1 + panel_at::level, 1)), 0xC080 + 4);
    std::vector<int16_t> shown;
    for (int f = 0; f < 42; ++f) {
        frame();
        shown.push_back(shown_vitality(0));
    }
    EXPECT_EQ(shown[0], 1);
    EXPECT_EQ(shown[39], 40);
    EXPECT_EQ(shown[41], 40);
}

TEST_F(StatusPanels, AHitOfTwentyFallsAPointAFrameWhileTheLostPartFlickers) {
    player(0, 2, 40, 48);
    panels_init();
    for (int f = 0; f < 50; ++f) frame();
    ASSERT_EQ(shown_vitality(0), 40);
    a5_ww(player_record(0) + pr::kVitality, 20);
    std::vector<int> numbers, shown;
    for (int f = 0; f < 22; ++f) {
        frame();
        shown.push_back(shown_vitality(0));
        numbers.push_back(vitality_number());
        if (f == 0) {
            EXPECT_EQ(code_at(cell_at(kPanel1 + panel_at::portrait)), 0xC000 + 1164) << "the hurt portrait";
        }
    }
    for (int f = 0; f < 20; ++f) {
        EXPECT_EQ(shown[f], 39 - f);
        // Frames with bit 0 of the frame counter set draw the settled 40.
        const bool odd = ((a5_rw(kModeFrames) - 21 + f) & 1) != 0;
        EXPECT_EQ(numbers[f], odd ? 40 : 39 - f) << "frame " << f;
    }
    EXPECT_EQ(shown[21], 20);
    EXPECT_EQ(numbers[21], 20);
    // Eight frames after the gauge settles the normal portrait returns.
    for (int f = 0; f < 9; ++f) frame();
    EXPECT_EQ(code_at(cell_at(kPanel1 + panel_at::portrait)), 0xC000 + 1212);
}

TEST_F(StatusPanels, AwardsQueuedInAFrameAreAllPaidInTheNextInOrder) {
    player(0, 0, 40, 48);
    panels_init();
    frame();
    for (uint16_t award : {0x0000, 0x0002, 0x0001}) {  // 40, 100, 80 points
        M68kRegs.D0 = award;
        score_award_queue_push();
    }
    frame();
    EXPECT_EQ(a5_rl(player_record(0) + pr::kScore), 0x220u);
    EXPECT_EQ(a5_b(kAwardRing.read_index), 6);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(a5_rw(kAwardRing.entries + 2 * k), kFreeEntry);
}

TEST_F(StatusPanels, WithTwoPanelsPlayerTwoScoresInSlotTwoAndPlayerThreeIsNeverShown) {
    a5_wb(kTwoPlayerCabinet, 1);
    player(0, 0, 40, 48);
    player(1, 1, 40, 48);
    player(2, 3, 40, 48);
    a5_wl(player_record(1) + pr::kScore, 0x55);
    panels_init();
    EXPECT_EQ(a5_rl(kPanels + panels::base + 4), cell_at(0x23000));
    frame();
    a5_wb(kPanels + panels::level_up + 2, 2);  // player 3's sequence: never stepped
    for (int f = 0; f < 5; ++f) frame();
    EXPECT_EQ(code_at(cell_at(0x23308, 6)), 0xC005);
    EXPECT_EQ(code_at(cell_at(0x23308, 7)), 0xC005);
    EXPECT_EQ(code_at(cell_at(0x22B08, 7)), 0);  // slot 1 untouched
    EXPECT_EQ(a5_b(kPanels + panels::level_up + 2), 2);
    // Nothing drawn into text plane 0, where player 3's panel would lie.
    for (uint32_t at = 0; at < 0x2000; at += 4) ASSERT_EQ(m68k_read_l(text_cell_address(0x20000 + at)), 0u) << at;
}

TEST_F(StatusPanels, TheLevelUpSequenceRunsItsStates) {
    player(0, 0, 40, 48);
    panels_init();
    for (int f = 0; f < 45; ++f) frame();
    a5_wb(kPanels + panels::level_up, 2);
    std::vector<int> states;
    for (int f = 0; f < 130; ++f) {
        frame();
        const uint8_t s = a5_b(kPanels + panels::level_up);
        if (states.empty() || states.back() != s) states.push_back(s);
        if (f == 0) {
            EXPECT_EQ(cell(cell_at(kPanel1 + panel_at::level_up, 1)), (Cell{0xC080 + 'L', 1}));
            EXPECT_EQ(code_at(cell_at(kPanel1 + panel_at::level_up, 7)), 0xC080 + 'U');
        }
        if (s == 8 && states.size() == 4 && f < 70) {
            EXPECT_EQ(code_at(cell_at(kPanel1 + panel_at::level_up, 7)), 0xC080 + ' ');
            EXPECT_EQ(code_at(cell_at(kPanel1 + panel_at::level_up_number, 1)), 0xC080 + 4);  // level 3 + 1
        }
    }
    EXPECT_EQ(states, (std::vector<int>{4, 6, 8, 10, 0}));
}

// The frame that starts a cycle, its 60 colour frames; the frame that finds
// the timer at 0 moves on.
TEST_F(StatusPanels, TheLevelUpColourCycleTakesSixtyFramesAState) {
    player(0, 0, 40, 48);
    panels_init();
    for (int f = 0; f < 45; ++f) frame();
    a5_wb(kPanels + panels::level_up, 2);
    int frames_in_4 = 0, frames_in_8 = 0;
    for (int f = 0; f < 200; ++f) {
        frame();
        frames_in_4 += a5_b(kPanels + panels::level_up) == 4;
        frames_in_8 += a5_b(kPanels + panels::level_up) == 8;
    }
    EXPECT_EQ(frames_in_4, 1 + 60);
    EXPECT_EQ(frames_in_8, 1 + 60);
}

TEST_F(StatusPanels, TheExtraLifeBannerBlinksEveryTwoFramesAndIsClearedAtItsEnd) {
    player(0, 0, 40, 48);
    panels_init();
    for (int f = 0; f < 45; ++f) frame();
    a5_ww(kPanels + panels::banner, 6);
    a5_ww(kModeFrames, 3);
    std::vector<int> attributes;
    for (int f = 0; f < 5; ++f) {
        frame();  // frames 4-8
        attributes.push_back(attribute_at(cell_at(kPanel1 + panel_at::banner)));
    }
    EXPECT_EQ(attributes, (std::vector<int>{5, 5, 0, 0, 5}));
    frame();  // the timer was 1: cleared
    EXPECT_EQ(code_at(cell_at(kPanel1 + panel_at::banner, 8)), 0xC020);
    EXPECT_EQ(code_at(cell_at(kPanel1 + panel_at::banner, 8, 1)), 0xC020);
}

TEST_F(StatusPanels, APlayerWhoLeavesIsForgottenAndTheSpecialPortraitFollowsWord92) {
    player(0, 4, 40, 48);
    player(1, 1, 40, 48);
    panels_init();
    for (int f = 0; f < 45; ++f) frame();
    a5_wb(player_record(1) + pr::kActive, 0);
    frame();
    EXPECT_EQ(a5_b(kPanels + panels::cls + 1), 255);
    EXPECT_EQ(a5_rw(kPanels + panels::vitality + 2), 0xFFFF);
    EXPECT_EQ(a5_rw(kPanels + panels::maximum + 2), 0xFFFF);
    for (uint32_t f : {panels::level, panels::weapon, panels::armour, panels::lives}) EXPECT_EQ(a5_b(kPanels + f + 1), 255);
    // A returning player asks for its score again.
    a5_wb(player_record(1) + pr::kActive, 1);
    a5_wl(player_record(1) + pr::kScore, 0x7);
    frame();
    frame();
    EXPECT_EQ(code_at(cell_at(0x22B08, 7)), 0xC007);
    // Word +92 of the record shows the dwarf's special portrait (5304, attribute 0).
    a5_ww(player_record(0) + kSpecialWord, 1);
    frame();
    EXPECT_EQ(cell(cell_at(kPanel1 + panel_at::portrait)), (Cell{0xC000 + 5304, 0}));
    a5_ww(player_record(0) + kSpecialWord, 0);
    frame();
    EXPECT_EQ(cell(cell_at(kPanel1 + panel_at::portrait)), (Cell{0xC000 + 1340, 15}));
    // At no vitality the hurt portrait stays.
    a5_ww(player_record(0) + pr::kVitality, 0);
    for (int f = 0; f < 60; ++f) frame();
    EXPECT_EQ(code_at(cell_at(kPanel1 + panel_at::portrait)), 0xC000 + 1292);
}

TEST_F(StatusPanels, TheRebuildRequestAndTheAttractsEndReturnToSetUp) {
    player(0, 0, 40, 48);
    panels_init();
    frame();
    a5_wb(kPanels + panels::rebuild, 1);
    frame();
    EXPECT_EQ(a5_b(kPanels), 0);
    frame();  // still rebuilding: set-up redraws and stays
    EXPECT_EQ(a5_b(kPanels), 0);
    a5_wb(kPanels + panels::rebuild, 0);
    frame();
    EXPECT_EQ(a5_b(kPanels), 2);
    // The attract demo: the panels run while the mode is 12, then set up again.
    a5_wb(kPlayByte, 0);
    frame();
    EXPECT_EQ(a5_b(kPanels), 2);
    a5_wb(kGameMode, 0);
    frame();
    EXPECT_EQ(a5_b(kPanels), 0);
    frame();
    EXPECT_EQ(a5_b(kPanels), 0);
}

}  // namespace
}  // namespace tallowmere_test
