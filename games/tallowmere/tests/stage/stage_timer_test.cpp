// The stage timer: the stage's time at the start, the first tick 336 frames
// after it and every 150 after that, a count held at 0, the warning display's
// large flashing digits at 14 and below with the time-out object released
// once, the raise and the fall-back, and the states that stop or hold it.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/stage/stage_fixture.h"

namespace tallowmere_test {
namespace {

// Displacements from A5 for cell_at, which adds kColumnBytes for each column and 4 for each row.
constexpr uint32_t kDigits = 0x22C0C, kLabel = 0x22A8C, kWarningLabel = 0x22A10, kWarningDigits = 0x22B8C;

// Steps the timer alone: no task and no object list runs here, so an object it releases stays in
// its slot until a test frees it. Tests that set no stage number run stage 0, whose time is 50.
class StageTimer : public StageTest {
protected:
    void SetUp() override {
        // Must come first: it zeroes the whole image and would wipe the pool and the bytes set
        // below.
        StageTest::SetUp();
        obj_pool_init_d();
        a5_wb(kPlayByte, 1);
        a5_wb(player_record(0), 1);
    }
    static uint8_t field(uint32_t f) { return m68k_read_b(stage_timer_record() + f); }
    static void set(uint32_t f, uint8_t v) { m68k_write_b(stage_timer_record() + f, v); }
    // The counter moves on before the step, so a test that writes N to kModeFrames has the next
    // step see N + 1.
    static void frame() {
        a5_ww(kModeFrames, a5_rw(kModeFrames) + 1u);
        stage_timer_step();
    }
    static int time_out_objects() { return objects_of_type(kListDSlots, 20, kTimeOutType); }
};

TEST_F(StageTimer, StartsWithTheStagesTimeAndTicksAt336ThenEvery150) {
    a5_wb(kStageNumber, 2);  // 60
    // This step only loads the time and moves the state from 0 to 2, so the loop's f = 1 is the
    // first frame after the start.
    frame();
    EXPECT_EQ(field(stage_timer::state), 2);
    EXPECT_EQ(field(stage_timer::count), 60);
    EXPECT_EQ(field(stage_timer::restore), 60);
    // The frames after the start at which the count drops.
    std::vector<int> ticks;
    // The last frame is 336 + 450 = 786, just far enough to catch the fourth tick: 60 - 4 = 56.
    for (int f = 1; f <= 336 + 3 * 150; ++f) {
        const uint8_t before = field(stage_timer::count);
        frame();
        if (field(stage_timer::count) != before) ticks.push_back(f);
    }
    EXPECT_EQ(ticks, (std::vector<int>{336, 486, 636, 786}));
    EXPECT_EQ(field(stage_timer::count), 56);
}

TEST_F(StageTimer, EveryStagesTime) {
    const uint8_t times[16] = {50, 50, 60, 60, 80, 50, 80, 80, 80, 50, 70, 70, 60, 60, 80, 30};
    for (int s = 0; s < 16; ++s) {
        set(stage_timer::state, 0);
        a5_wb(kStageNumber, s);
        // With the state put back to 0, each step is a new start that reloads the count; a running
        // timer would keep the last stage's.
        stage_timer_step();
        EXPECT_EQ(field(stage_timer::count), times[s]) << "stage " << s;
    }
}

TEST_F(StageTimer, TheNormalDisplayShowsTwoSmallDigitsBesideTheLabel) {
    a5_wb(kStageNumber, 15);  // 30
    frame();
    // A small digit's code is 0xC000 plus the digit, so 30 gives 0xC003 and 0xC000.
    EXPECT_EQ(code_at(cell_at(kDigits)), 0xC003);
    EXPECT_EQ(code_at(cell_at(kDigits, 1)), 0xC000);
    EXPECT_EQ(attribute_at(cell_at(kDigits)), 1);
    const uint16_t label[6] = {0xD1E2, 0xD1E3, 0xD1E4, 0xD1E5, 0xD1E6, 0xD1E7};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(code_at(cell_at(kLabel, k)), label[k]);
        EXPECT_EQ(code_at(cell_at(kLabel, 5 + k)), label[3 + k]);
        EXPECT_EQ(attribute_at(cell_at(kLabel, k)), 24);
    }
}

TEST_F(StageTimer, AtFourteenTheWarningFlashesEveryFourFramesAndReleasesTheTimeOutObjectOnce) {
    frame();
    set(stage_timer::count, 15);
    // One frame left on the tick makes the next step lower the count, with no wait of 336 frames.
    m68k_write_w(stage_timer_record() + stage_timer::tick, 1);
    a5_ww(kModeFrames, 3);  // the next frame is 4: bit 2 set
    frame();            // the tick: 14
    EXPECT_EQ(field(stage_timer::count), 14);
    EXPECT_EQ(field(stage_timer::warning), 1);
    EXPECT_EQ(time_out_objects(), 1);
    EXPECT_EQ(field(stage_timer::released), 1);
    // Large digits 1 and 4: tiles 578 and 584 as codes tile - 0x4000.
    EXPECT_EQ(code_at(cell_at(kWarningDigits)), static_cast<uint16_t>(578 - 0x4000));
    // The lower half lies 16 tiles on: 594 - 0x4000 is negative as an int, and the cast wraps it
    // to the cell's 0xC252.
    EXPECT_EQ(code_at(cell_at(kWarningDigits, 0, 1)), static_cast<uint16_t>(578 + 16 - 0x4000));
    EXPECT_EQ(code_at(cell_at(kWarningDigits, 1)), static_cast<uint16_t>(579 - 0x4000));
    // Large digits are two tiles wide, so the 4 starts at column 2 with tile 578 + 2 * 3 = 584.
    EXPECT_EQ(code_at(cell_at(kWarningDigits, 2)), static_cast<uint16_t>(584 - 0x4000));
    EXPECT_EQ(code_at(cell_at(kWarningLabel)), 0xD1E2);
    EXPECT_EQ(code_at(cell_at(kWarningLabel, 7)), 0xD1E5);
    EXPECT_EQ(code_at(cell_at(kLabel)), 0xC020);  // the normal label blanked
    // Attribute 1 while bit 2 of the frame counter is set, 0 while clear.
    std::vector<int> attributes;
    for (int f = 0; f < 8; ++f) {
        frame();
        attributes.push_back(attribute_at(cell_at(kWarningDigits)));
    }
    EXPECT_EQ(attributes, (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 1}));  // frames 5-12
    // The count stood at 14 for eight more frames, and the released flag kept a second object from
    // coming out.
    EXPECT_EQ(time_out_objects(), 1);
}

TEST_F(StageTimer, ARaiseAboveFourteenBringsTheNormalDisplayBack) {
    frame();
    set(stage_timer::count, 12);
    frame();
    ASSERT_EQ(field(stage_timer::warning), 1);
    // The raise takes its count in D0.
    M68kRegs.D0 = 45;
    stage_timer_raise();
    frame();
    EXPECT_EQ(field(stage_timer::warning), 0);
    EXPECT_EQ(code_at(cell_at(kDigits)), 0xC004);
    EXPECT_EQ(code_at(cell_at(kDigits, 1)), 0xC005);
    EXPECT_EQ(code_at(cell_at(kLabel)), 0xD1E2);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(code_at(cell_at(kWarningLabel, k)), 0xC020) << k;
        EXPECT_EQ(code_at(cell_at(kWarningDigits, k, 1)), 0xC020) << k;
    }
    // The raise cleared the released flag: a fall to 14 releases another object.
    set(stage_timer::count, 14);
    frame();
    // The object released at 12 is still in its slot, so the total is two.
    EXPECT_EQ(time_out_objects(), 2);
}

TEST_F(StageTimer, AFullListDTriesTheTimeOutObjectAgainNextFrame) {
    frame();
    // These fillers use up the low pool and get no type from the test, so time_out_objects() does
    // not count them.
    for (int k = 0; k < 10; ++k) obj_alloc_d_low();
    set(stage_timer::count, 10);
    frame();
    // The flag is set only once an object has its slot; set on a failed try, it would block the
    // retry.
    EXPECT_EQ(field(stage_timer::released), 0);
    M68kRegs.A0 = a5_address(kObjPools[kPoolDLow].first_slot);
    obj_free_d_low();
    frame();
    EXPECT_EQ(field(stage_timer::released), 1);
    EXPECT_EQ(time_out_objects(), 1);
}

TEST_F(StageTimer, ACountOfZeroStaysZero) {
    frame();
    set(stage_timer::count, 0);
    // 400 frames go past the first tick at 336, where a byte lowered from 0 would wrap to 255.
    for (int f = 0; f < 400; ++f) frame();
    EXPECT_EQ(field(stage_timer::count), 0);
}

TEST_F(StageTimer, ARaiseTakesOnlyALargerCount) {
    struct Case {
        uint8_t count, raise;
        uint8_t want;
    };
    // The count is compared as a signed byte: 0x80 is -128 and loses to 30, while 127 is the
    // largest raise possible. An equal count is not taken either, and leaves the released flag
    // set.
    const Case cases[] = {{30, 40, 40}, {30, 30, 30}, {30, 20, 30}, {30, 0x80, 30} /* negative */, {0, 127, 127}};
    for (const Case& c : cases) {
        set(stage_timer::count, c.count);
        set(stage_timer::restore, c.count);
        set(stage_timer::released, 1);
        M68kRegs.D0 = c.raise;
        stage_timer_raise();
        EXPECT_EQ(field(stage_timer::count), c.want) << int{c.raise};
        EXPECT_EQ(field(stage_timer::restore), c.want) << int{c.raise};
        EXPECT_EQ(field(stage_timer::released), c.want != c.count ? 0 : 1) << int{c.raise};
    }
    // The restore falls back to the last raise.
    set(stage_timer::count, 3);
    set(stage_timer::released, 1);
    // The last case left 127 in the restore field, and lowering the count to 3 did not touch it.
    stage_timer_restore();
    EXPECT_EQ(field(stage_timer::count), 127);
    EXPECT_EQ(field(stage_timer::released), 0);
}

TEST_F(StageTimer, TheTimerOffByteStopsItAndTheFreezeOrNoPlayerHoldsIt) {
    frame();
    // With the tick at 1, a step that is not held would drop the count to 49 at once.
    m68k_write_w(stage_timer_record() + stage_timer::tick, 1);
    a5_wb(kTimerFreeze, 1);
    frame();
    EXPECT_EQ(field(stage_timer::count), 50);
    // The freeze holds the tick as well as the count, so no time is lost under it.
    EXPECT_EQ(m68k_read_w(stage_timer_record() + stage_timer::tick), 1);
    a5_wb(kTimerFreeze, 0);
    a5_wb(player_record(0), 0);
    frame();
    EXPECT_EQ(field(stage_timer::count), 50);
    a5_wb(player_record(0), 1);
    a5_wb(kTimerOff, 1);
    frame();
    EXPECT_EQ(field(stage_timer::state), 0);
    frame();  // no start while the byte is set
    EXPECT_EQ(field(stage_timer::state), 0);
    a5_wb(kTimerOff, 0);
    // With the off byte clear and the player back, only the play byte can now keep the timer from
    // starting.
    a5_wb(kPlayByte, 0);
    frame();
    EXPECT_EQ(field(stage_timer::state), 0);
}

}  // namespace
}  // namespace tallowmere_test
