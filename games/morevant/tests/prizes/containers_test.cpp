// The breakable container (type 63) in runs of the program: dormant until
// slot 0 touches it, then placed by its layout's offset and numbered, its
// hit points from the table; a hit leaves 5 or more (the script kept), 1-4
// (the damaged script) or 0 (the break script, then the change of type in
// place by the content row of the form or of the companion, +7 = 0xFF).
#include <gtest/gtest.h>

#include "games/morevant/program/prizes/containers.h"
#include "games/morevant/program/prizes/prizes.h"
#include "games/morevant/tests/prizes/prize_fixture.h"

namespace morevant::test {
namespace {

constexpr uint8_t kLayout = 1;

// Layout 1's offset (+8, -4); content index (row << 4) + number -> $8010,
// type by index -> $8080: row 0 number 0 -> index 3 -> type 66; row 2 number
// 0 -> index 5 -> type 70; row 7 (companion parameter 2 + 5) -> index 9 ->
// type 33; row 1 -> index 0xC8 -> 0xF0, a type no table holds.
void container_rom() {
    prize_rom();
    rom_words(0, kContainerAOffsets + 4 * kLayout, {8, static_cast<uint16_t>(-4)});
    rom_bytes(0, kContainerContents + 0x00, {3});
    rom_bytes(0, kContainerContents + 0x20, {5});
    rom_bytes(0, kContainerContents + 0x70, {9});
    rom_bytes(0, kContainerContents + 0x10, {0xC8});
    rom_bytes(0, kContentTypes + 3, {kPrizeType});
    rom_bytes(0, kContentTypes + 5, {70});
    rom_bytes(0, kContentTypes + 9, {33});
    rom_bytes(0, kContentTypes + 0xC8, {0xF0});
}

// A hit as the hit routines leave it: hit points down, the end state.
void hit(uint8_t hit_points) {
    const uint32_t s = obj::slot(19);
    obj::at(s, obj::kHitPoints) = hit_points;
    obj::at(s, obj::kState) = 0x8C;
    obj::at(s, obj::kRunFlags) &= 0x7F;
}

uint8_t& form_of_run() {
    static uint8_t f = 0;
    return f;
}
uint8_t& companion_of_run() {
    static uint8_t c = 0;
    return c;
}
uint8_t& count_of_run() {
    static uint8_t c = 0;
    return c;
}

void arm_container() {
    cells::b(kFormByte) = form_of_run();
    cells::b(kContainerCount) = count_of_run();
    if (companion_of_run() != 0) {
        cells::b(kSlot51State) = 8;
        cells::b(kSlot51Parameter) = companion_of_run();
    }
}

class ContainerRunTest : public PrizeRunTest {
protected:
    void SetUp() override {
        PrizeRunTest::SetUp();
        first_object().type = kContainerAType;
        first_object().parameter = kLayout;
        form_of_run() = 0;
        companion_of_run() = 0;
        count_of_run() = 0;
        arm_more() = arm_container;
    }
};

TEST_F(ContainerRunTest, ItSleepsUntilTouchedThenIsPlacedNumberedAndHittable) {
    count_of_run() = 7;
    prize_run().touch_from = 6;
    prize_run().touch_to = 7;
    run(12, container_rom);
    for (int f = 1; f <= 6; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(at(f).x, 0x0400) << "dormant where placed";
        EXPECT_EQ(obj::at(obj::slot(19), obj::kHitPoints), 6);
    }
    EXPECT_EQ(at(7).x, 0x0408) << "woken in the pass after the touch: layout 1's offset";
    EXPECT_EQ(at(7).y, 0x00FC);
    EXPECT_EQ(at(7).script, 0x2058);
    EXPECT_EQ(obj::at(obj::slot(19), 0x37), 7) << "the count's value at its waking";
    EXPECT_EQ(cells::b(kContainerCount), 8);
    EXPECT_EQ(obj::at(obj::slot(19), obj::kHitPoints), 6) << "hit points by type and level";
    EXPECT_EQ(obj::at(obj::slot(19), obj::kRunFlags) & 0x84, 0x84) << "handler on, marked";
    EXPECT_EQ(at(12).x, 0x0408) << "placed once";
}

TEST_F(ContainerRunTest, HitsShowTheDamagedScriptAtOneToFourAndBreakAtZeroIntoTheRowsType) {
    struct Case {
        uint8_t form, companion;
        uint8_t becomes;
    } const cases[] = {{0, 0, kPrizeType}, {2, 0, 70}, {2, 2, 33}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.form} * 16 + c.companion);
        frames_run() = 0;
        watch() = {};
        prize_run() = {};
        form_of_run() = c.form;
        companion_of_run() = c.companion;
        prize_run().touch_from = 2;
        prize_run().touch_to = 3;
        prize_run().each_frame = [](int f) {
            if (f == 6) hit(5);
            if (f == 9) hit(3);
            if (f == 12) hit(0);
            if (f == 20) obj::at(obj::slot(19), obj::kTimer) = kContainerBreakEnd + 1;
        };
        run(24, container_rom);
        EXPECT_EQ(at(8).script, 0x2058) << "5 left: the script kept";
        EXPECT_EQ(at(11).script, 0x205A) << "3 left: damaged";
        EXPECT_EQ(at(14).script, 0x205C) << "0 left: the break";
        EXPECT_EQ(at(20).type, kContainerAType) << "the break waits for its timer";
        EXPECT_EQ(at(21).type, c.becomes);
        EXPECT_EQ(at(21).x, 0x0408) << "in place";
        EXPECT_EQ(at(21).parameter, 0xFF);
        EXPECT_EQ(at(21).state != 0, true) << "the slot kept";
    }
}

// The whole road: woken by touch, hit to 0, broken into a prize that picks
// kind 2 (every byte of the stage's set), pops up and is taken by slot 0 in
// form 2 (the odd held byte).
TEST_F(ContainerRunTest, ATouchedContainerBreaksIntoAPrizeThatSlotZeroTakes) {
    form_of_run() = 2;
    prize_run().touch_from = 2;
    prize_run().touch_to = 3;
    prize_run().each_frame = [](int f) {
        if (f == 6) hit(0);
        if (f == 10) obj::at(obj::slot(19), obj::kTimer) = kContainerBreakEnd + 1;
        if (f == 40) prize_run().touch_from = 40, prize_run().touch_to = 1 << 30;
    };
    static const auto rom = [] {
        container_rom();
        rom_bytes(0, kContainerContents + 0x20, {3});  // row 2 number 0: the prize
        for (uint32_t i = 0; i < 128; ++i) rom_bytes(0, kPrizeKindSets + i, {0x04});
    };
    run(44, rom);
    EXPECT_EQ(at(11).type, kPrizeType);
    const int on = [] {
        for (int f = 11; f < 40; ++f)
            if (at(f).live != 0) return f;
        return -1;
    }();
    ASSERT_GT(on, 11) << "the pick a frame after the start at the earliest";
    EXPECT_EQ(at(on + 8).y, at(on).y - 16) << "up 16 pixels";
    EXPECT_EQ(at(on + 16).y, at(on).y);
    EXPECT_EQ(at(41).state, 0) << "taken";
    EXPECT_EQ(at(41).held, 0x05);
    EXPECT_EQ(at(41).live, 0);
    EXPECT_EQ(at(41).last, 0x04);
    EXPECT_EQ(watch().frames_of(kTakenSoundA), std::vector<int>{40});
    EXPECT_EQ(watch().frames_of(kTakenSoundB), std::vector<int>{40});
}

TEST_F(ContainerRunTest, ARowsTypeOutsideTheTablesDeletesTheContainer) {
    form_of_run() = 1;
    prize_run().touch_from = 2;
    prize_run().touch_to = 3;
    prize_run().each_frame = [](int f) {
        if (f == 6) hit(0);
        if (f == 10) obj::at(obj::slot(19), obj::kTimer) = kContainerBreakEnd + 1;
    };
    const int free_before = 30;
    static uint8_t count_before = 0;
    arm_more() = [] {
        arm_container();
        cells::b(kTypeLiveCounts + kContainerAType) = 5;
    };
    run(14, container_rom);
    count_before = 5;
    EXPECT_EQ(at(11).state, 0) << "type 0xF0: no routine runs, the slot back";
    EXPECT_EQ(free_entries(), free_before + 1);
    EXPECT_EQ(cells::b(kTypeLiveCounts + kContainerAType), count_before - 1) << "its count given back once";
}

TEST_F(ContainerRunTest, TheWakeByteWakesItWithoutATouch) {
    prize_run().each_frame = [](int f) {
        if (f == 4) obj::at(obj::slot(19), 0x38) = 1;
    };
    run(8, container_rom);
    EXPECT_EQ(at(4).x, 0x0400);
    EXPECT_EQ(at(5).x, 0x0408);
}

}  // namespace
}  // namespace morevant::test
