// The final sequence: the fixed colour's fade over the rolling screen
// (0x80-0x88, then 0x61-0x67, held), the roll's 5120 two-frame steps, its
// seven pictures and the last page's count, the fade-out started in period
// 39, the last screen, its colour animation and the final flag raised after
// them; the page changes' half fills and pictures; the bands' scroll words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/scenes/final_sequence.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/support/routine_log.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

struct FinalWatch {
    std::vector<uint8_t> fixed_colour;  // $67 as it changes
    int roll_start = -1, roll_end = -1, fade_in_end = -1, flag = -1;
    uint16_t last_page_changes = 0;  // $1EC5 before the last screen clears it
    uint8_t darkest = 0xFF;          // the roll's lowest brightness after its fade-in
    int pictures = 0;                // pages whose picture was in the map buffer as the page moved on
    uint8_t page = 0;                // $1EBD as last seen
};
FinalWatch& fw() {
    static FinalWatch w;
    return w;
}

// The roll's pictures (stream table offsets 2 x page, pages 5-11): the
// picture of page p writes the word 0x3000 + p at map-buffer offset
// 0x100 + 2p, a place no half fill of the lower half has reached by the
// time the page moves on.
constexpr uint32_t kPictureStreams = 0xB000;  // ROM bank 04
uint32_t picture_offset(uint32_t page) { return 0x100 + 2 * page; }
void roll_pictures_rom() {
    for (uint32_t page = 5; page <= 11; ++page) {
        const uint32_t at = kPictureStreams + 8 * page;
        rom_word(4, 0xA122 + 2 * page, at);
        rom_bytes(4, at, {0x01, static_cast<uint8_t>(picture_offset(page)),
                          static_cast<uint8_t>(picture_offset(page) >> 8), static_cast<uint8_t>(page), 0x30, 0x00});
    }
}

class FinalSequenceTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        routine_log_clear();
        routine_log_keep(true);
        ending_exit_ready = 0;
    }
    void TearDown() override {
        routine_log_keep(false);
        routine_log_clear();
        ending_exit_ready = 0;
        TaskRunTest::TearDown();
    }
};

TEST_F(FinalSequenceTest, TheRollFadesRunsTenThousandFramesAndTheFlagComesAfterTheLastScreen) {
    fw() = {};
    test_program().arm = [] { system_task_start(0, 0, 0); };
    test_program().bodies[0] = [] { xr_final_sequence(); };
    test_program().frame_work = [] {
        const uint8_t c = *direct_cell(0x67);
        if (fw().roll_start >= 0 && (fw().fixed_colour.empty() || fw().fixed_colour.back() != c))
            fw().fixed_colour.push_back(c);
        const uint8_t main_screen = *direct_cell(0x4E);
        if (fw().roll_start < 0 && main_screen == 0x17) fw().roll_start = frames_run();
        if (fw().roll_start >= 0 && fw().roll_end < 0 && main_screen == 1) fw().roll_end = frames_run();
        if (fw().roll_end >= 0 && fw().fade_in_end < 0 && cells::b(kSlot5State) == 0) fw().fade_in_end = frames_run();
        if (fw().flag < 0 && ending_exit_ready == 1) fw().flag = frames_run();
        const uint8_t page = cells::b(kRollPage);
        if (fw().roll_start >= 0 && page == fw().page + 1 && fw().page >= 5 && fw().page <= 11 &&
            rd16(wram7f(0x9000 + picture_offset(fw().page))) == 0x3000 + fw().page)
            ++fw().pictures;
        fw().page = page;
        if (fw().roll_start >= 0 && fw().roll_end < 0) {
            fw().last_page_changes = cells::w(kRollLastPageChanges);
            if (cells::w(kRollPeriods) >= 2) fw().darkest = std::min<uint8_t>(fw().darkest, cells::b(0x02F2) & 0x0F);
            if (cells::w(kRollPeriods) == 38) { EXPECT_EQ(cells::b(0x02F2) & 0x0F, 15); }
        }
    };
    run(10240 + 800, roll_pictures_rom);
    const std::vector<uint8_t> expected = {0xE0, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
                                           0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67};
    // The fixed colour until the last screen's set-up clears the shadows.
    std::vector<uint8_t> roll_colours;
    for (uint8_t c : fw().fixed_colour) {
        if (c == 0 && !roll_colours.empty() && roll_colours.back() == 0x67) break;
        roll_colours.push_back(c);
    }
    EXPECT_EQ(roll_colours, expected);
    ASSERT_GE(fw().roll_start, 0);
    EXPECT_EQ(fw().roll_end - fw().roll_start, 10240);
    EXPECT_EQ(fw().darkest, 0) << "the fade-out of period 39 ran";
    ASSERT_GT(fw().fade_in_end, fw().roll_end);
    // The fade-in task's end is seen by the sequence one frame later.
    EXPECT_EQ(fw().flag - fw().fade_in_end, 1 + 63 + 72 * 2);
    EXPECT_EQ(fw().last_page_changes, 2) << "page changes at steps 4096 and 4608";
    EXPECT_EQ(fw().pictures, 7) << "the pictures at stream table offsets 10, 12, ..., 22";
    // The last screen's colour animation: animator 0 with script 61, run on
    // from its start (begin, first frame) to its hold.
    EXPECT_EQ(cells::b(0x1500), 1);
    EXPECT_EQ(cells::b(0x1501), 61);
    EXPECT_EQ(cells::b(0x150C) & 0x7F, 3);
}

class FinalRollTest : public RuntimeTest {};

TEST_F(FinalRollTest, PageChangesDrawFromTheSecondOnAndCountAtTheLastPage) {
    routine_log_clear();
    routine_log_keep(true);
    struct Case {
        uint8_t page;
        bool upper;     // the half filled
        bool draws;
        uint8_t page_after;
        uint16_t last_page_changes;
    } const cases[] = {{4, true, false, 5, 0}, {5, false, true, 6, 0}, {11, false, true, 12, 0}, {12, true, false, 12, 1}};
    for (const Case& c : cases) {
        routine_log_clear();
        for (uint32_t i = 0; i < 2048; ++i) wr16(wram7f(0x9000 + 2 * i), 0);
        cells::b(kRollPage) = c.page;
        cells::set_w(kRollLastPageChanges, 0);
        cells::b(0x0323) = 0;
        xr_final_roll_page();
        EXPECT_EQ(rd16(wram7f(c.upper ? 0x9800 : 0x9000)), 0x2045) << int{c.page};
        EXPECT_EQ(rd16(wram7f(c.upper ? 0x9FFE : 0x97FE)), 0x2045) << int{c.page};
        EXPECT_EQ(rd16(wram7f(c.upper ? 0x9000 : 0x9800)), 0) << int{c.page} << ": the other half kept";
        EXPECT_EQ(cells::b(0x0323), c.draws ? 1 : 0) << int{c.page} << ": a picture asks for the map's transfer";
        EXPECT_EQ(cells::b(kRollPage), c.page_after);
        EXPECT_EQ(cells::w(kRollLastPageChanges), c.last_page_changes);
    }
    routine_log_keep(false);
    routine_log_clear();
}

TEST_F(FinalRollTest, TheBandsMoveEveryOtherStepTheBottomOneEveryStep) {
    cells::b(kRollPage) = 5;
    cells::set_w(kRollPageSteps, 1);
    for (const uint32_t w : {kRollBandTop, kRollBandMiddle, kRollBandBottom, 0x19C5u, 0x19D1u}) cells::set_w(w, 0x100);
    for (int i = 0; i < 4; ++i) xr_final_roll_step();
    EXPECT_EQ(cells::w(kRollBandTop), 0x102);
    EXPECT_EQ(cells::w(kRollBandMiddle), 0x0FE);
    EXPECT_EQ(cells::w(kRollBandBottom), 0x0FC);
    EXPECT_EQ(cells::w(0x19C5), 0x0FE);
    EXPECT_EQ(cells::w(0x19D1), 0x102);
    cells::set_w(kRollLastPageChanges, 1);
    for (int i = 0; i < 4; ++i) xr_final_roll_step();
    EXPECT_EQ(cells::w(0x19D1), 0x102) << "held once the last page has been reached";
}

}  // namespace
}  // namespace morevant::test
