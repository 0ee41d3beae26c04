// The stage-clear bonus panel run in a task of the kernel, as a boss's object
// routine calls it: the striker's class named, the time in large digits with
// two zeros, the award paid to the striker (time x 100), the colour cycle of
// palette 31 of bank 1 over 256 frames, every player's vitality topped up.
#include <gtest/gtest.h>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/stage/big_glyph.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/stage/stage_fixture.h"

namespace tallowmere_test {
namespace {

constexpr uint16_t kBoss = 0xBD00;  // a slot of list A

// Set by the task once the panel has returned.
bool g_done = false;

struct Panel {
    uint8_t time;
    int striker;
};

// Sets the stage up for the panel and runs it in task 0x00 for `frames`.
void run_panel(const Panel& p, int frames) {
    g_done = false;
    run_in_task(
        [p] {
            m68k_load_a5();
            a5_wb(kPlayByte, 1);
            a5_wb(kStageNumber, 3);
            m68k_write_b(stage_timer_record() + stage_timer::count, p.time);
            const uint8_t classes[3] = {0, 3, 4};
            for (int n = 0; n < 3; ++n) {
                const uint16_t r = player_record(n);
                a5_wb(r + pr::kActive, 1);
                a5_wb(r + pr::kClass, classes[n]);
                a5_ww(r + pr::kVitality, 50);
                a5_ww(r + pr::kMaxVitality, 60);
                a5_wl(r + pr::kNextLevelAt, kBcdNever);
                a5_wl(r + pr::kNextExtendIn, 0x99999999);
            }
            a5_ww(player_record(2) + pr::kVitality, 55);
            for (uint32_t k = 0; k < 16; ++k) m68k_write_w(image_address(kBonusCyclePalette + 2 * k), 0x8ABC + k * 0x0111);
            a5_ww(kBoss + obj::hit_result, static_cast<uint16_t>(p.striker << 8 | 0x21));
            M68kRegs.A0 = a5_address(kBoss);
            stage_clear_bonus();
            g_done = true;
        },
        frames);
}

uint16_t glyph_code(int column) { return code_at(cell_at(kTextPlane1, column, 19)); }

class StageClearBonus : public ::testing::Test {
protected:
    ProgramState kept_;
    StageRecordsKept records_;
};

TEST_F(StageClearBonus, ThePanelShowsTheTimeWithTwoZerosAndTheStrikersClass) {
    struct Case {
        Panel panel;
        uint16_t tens_tile, ones_tile;
    };
    const Case cases[] = {
        {{7, 0}, 612, 590},   // a blank, 7
        {{0, 1}, 612, 576},   // a blank, 0
        {{99, 2}, 610, 610},  // 9, 9
        {{40, 1}, 584, 576},  // 4, 0
    };
    for (const Case& c : cases) {
        run_panel(c.panel, 60);  // in the colour cycle: the panel is up
        EXPECT_FALSE(g_done);
        EXPECT_EQ(glyph_code(20), static_cast<uint16_t>(c.tens_tile - 0x4000)) << int{c.panel.time};
        EXPECT_EQ(code_at(cell_at(kTextPlane1, 21, 20)), static_cast<uint16_t>(c.tens_tile + 17 - 0x4000));
        EXPECT_EQ(glyph_code(22), static_cast<uint16_t>(c.ones_tile - 0x4000)) << int{c.panel.time};
        EXPECT_EQ(glyph_code(24), static_cast<uint16_t>(576 - 0x4000));
        EXPECT_EQ(glyph_code(26), static_cast<uint16_t>(576 - 0x4000));
        EXPECT_EQ(attribute_at(cell_at(kTextPlane1, 27, 20)), 31);
        // The class name record of the striker's class (0, 3, 4 for players 1-3).
        const uint16_t* name = bonus_class_name(c.panel.striker == 0 ? 0 : c.panel.striker == 1 ? 3 : 4);
        const int column = name[0] & 0xFF, row = name[0] >> 8;
        EXPECT_EQ(code_at(cell_at(kTextPlane1, column, row)), static_cast<uint16_t>(name[2] - 0x4000))
            << "striker " << c.panel.striker;
    }
}

TEST_F(StageClearBonus, TheStrikerIsPaidTheTimeTimesAHundredAndEveryoneIsToppedUp) {
    struct Case {
        Panel panel;
        uint32_t paid;  // BCD
    };
    const Case cases[] = {{{7, 0}, 0x700}, {{0, 1}, 0}, {{99, 2}, 0x9900}, {{35, 1}, 0x3500}};
    for (const Case& c : cases) {
        run_panel(c.panel, 400);
        ASSERT_TRUE(g_done) << "the panel ends";
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(a5_rl(player_record(n) + pr::kScore), n == c.panel.striker ? c.paid : 0u)
                << "time " << int{c.panel.time} << " player " << n + 1;
        // 50 + 12, 50 + 16 and 55 + 16, each held at the maximum 60.
        EXPECT_EQ(a5_rw(player_record(0) + pr::kVitality), 60);
        EXPECT_EQ(a5_rw(player_record(1) + pr::kVitality), 60);
        EXPECT_EQ(a5_rw(player_record(2) + pr::kVitality), 60);
        // The panel is cleared away.
        EXPECT_EQ(glyph_code(20), 0xC020);
    }
}

TEST_F(StageClearBonus, TheColourCycleSteps256TimesKeepingTheBrightness) {
    run_panel({20, 0}, 400);
    ASSERT_TRUE(g_done);
    for (uint32_t k = 0; k < 16; ++k) {
        const uint16_t before = static_cast<uint16_t>(0x8ABC + k * 0x0111);
        // 256 steps of 0x111 within the low 12 bits: 0x11100, so + 0x100 there.
        const uint16_t want = static_cast<uint16_t>((before & 0xF000) | ((before + 0x100) & 0x0FFF));
        EXPECT_EQ(m68k_read_w(image_address(kBonusCyclePalette + 2 * k)), want) << k;
    }
}

TEST_F(StageClearBonus, ItTakesTheFadesAndTheCycleFrames) {
    // 4 fade steps, 256 cycle frames, 9 fade steps, a frame apart.
    run_panel({20, 0}, 4 + 256 + 9 - 2);
    EXPECT_FALSE(g_done);
    run_panel({20, 0}, 4 + 256 + 9 + 3);
    EXPECT_TRUE(g_done);
}

}  // namespace
}  // namespace tallowmere_test
