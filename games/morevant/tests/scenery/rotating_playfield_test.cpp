// The rotating playfield: outside stage 3 nothing changes; the centre
// follows the camera's movement turned into the quarter; a pending turn steps
// the angle every third frame, remaps the playfield at each multiple of 32
// (the player and the objects by their flags, the layer-1 scroll) and indexes
// the new orientation's list once, at the end; the matrix follows the angle.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/morevant/program/scenery/rotating_playfield.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/support/routine_log.h"

namespace morevant::test {
namespace {

constexpr uint32_t kAngle = 0x1F2B, kQuarters = 0x1F91, kFalling = 0x1F92, kTarget = 0x1F93, kDivider = 0x1F94;

class RotatingPlayfieldTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        routine_log_clear();
        routine_log_keep(true);
        cells::b(0x028D) = kRotatingStage;
    }
    void TearDown() override {
        routine_log_keep(false);
        routine_log_clear();
        RuntimeTest::TearDown();
    }
    static void camera(uint16_t x, uint16_t y) {
        cells::set_w(0x15DD, x);
        cells::set_w(0x15E1, y);
    }
    static void centre(uint16_t x0, uint16_t y0) {
        cells::set_scratch_w(0x4A, x0);
        cells::set_scratch_w(0x4C, y0);
    }
};

TEST_F(RotatingPlayfieldTest, OutsideStageThreeNothingChanges) {
    cells::b(0x028D) = 2;
    cells::b(kQuarters) = 1;
    camera(0x100, 0x80);
    obj::set_at_w(obj::slot(0), obj::kX, 0x140);
    std::vector<uint8_t> ram(cells::bank7e(), cells::bank7e() + 0x10000);
    std::vector<uint8_t> low(direct_cell(0x10), direct_cell(0x10) + 0x70);
    for (int frame = 0; frame < 100; ++frame) xr_rotating_stage_frame();
    EXPECT_EQ(0, std::memcmp(ram.data(), cells::bank7e(), ram.size()));
    EXPECT_EQ(0, std::memcmp(low.data(), direct_cell(0x10), low.size()));
}

TEST_F(RotatingPlayfieldTest, TheCentreFollowsTheCameraTurnedIntoTheQuarter) {
    struct Case {
        uint8_t angle;
        int16_t dx0, dy0;
        uint16_t quadrant;
    } const cases[] = {{0, 3, -1, 0x0000}, {32, 1, 3, 0x1000}, {64, -3, 1, 0x2000}, {96 + 31, -1, -3, 0x3000}};
    for (const Case& c : cases) {
        cells::b(kAngle) = c.angle;
        camera(0x200, 0x200);
        cells::set_w(0x1F89, 0x200);
        cells::set_w(0x1F8B, 0x200);
        centre(0x300, 0x300);
        camera(0x203, 0x1FF);  // a move of (+3, -1)
        xr_rotating_stage_frame();
        EXPECT_EQ(cells::scratch_w(0x4A), static_cast<uint16_t>(0x300 + c.dx0)) << int{c.angle};
        EXPECT_EQ(cells::scratch_w(0x4C), static_cast<uint16_t>(0x300 + c.dy0)) << int{c.angle};
        EXPECT_EQ(cells::w(0x1F8D), c.quadrant);
        EXPECT_EQ(cells::w(0x19BD), static_cast<uint16_t>(0x300 + c.dx0 - 128));
        EXPECT_EQ(cells::w(0x19C1), static_cast<uint16_t>(0x300 + c.dy0 - 128));
        EXPECT_EQ(cells::w(0x1F83), 3);
        EXPECT_EQ(cells::w(0x1F85), 0xFFFF);
        EXPECT_EQ(cells::b(0x1F2D), c.angle);
    }
}

TEST_F(RotatingPlayfieldTest, TwoPendingQuartersTake192FramesAndIndexTheListOnce) {
    cells::b(kQuarters) = 2;
    cells::b(kTarget) = 2;
    cells::b(kDivider) = 2;
    camera(0x100, 0x180);
    // The new orientation's list (stage 16 + 2) names its scroll axis word
    // at ROM 04:$8C2B + 18: it is read once the list is indexed.
    rom_word(4, 0x8C2B + 18, 0x1234);
    int frames = 0, remaps = 0;
    uint8_t offset = cells::b(0x1F2E);
    while (cells::b(kQuarters) != 0 && frames < 1000) {
        xr_rotating_stage_frame();
        ++frames;
        if (cells::b(0x1F2E) != offset) ++remaps, offset = cells::b(0x1F2E);
        if (frames == 96) { EXPECT_EQ(cells::b(kAngle), 32); }
        if (frames == 191) { EXPECT_EQ(cells::w(0x1FD2), 0) << "not indexed before the end"; }
        if (frames < 192) { EXPECT_EQ(cells::b(0x1F2F), 1) << frames; }
    }
    EXPECT_EQ(frames, 192);
    EXPECT_EQ(remaps, 2);
    EXPECT_EQ(cells::b(kAngle), 64);
    EXPECT_EQ(cells::b(0x1F2E), static_cast<uint8_t>(-64));
    EXPECT_EQ(cells::b(0x1F2F), 0);
    EXPECT_EQ(cells::w(0x1FD2), 0x1234) << "stage 18's list indexed at the end";
    EXPECT_EQ(cells::b(0x028D), kRotatingStage) << "the stage byte put back";
    // Two quarter turns: (x, y) -> (1024 - x, 1024 - y) for the scroll's own
    // rule (768 = 1024 - 256).
    EXPECT_EQ(cells::w(0x15DD), 768 - 0x100);
    EXPECT_EQ(cells::w(0x15E1), 768 - 0x180);
    EXPECT_EQ(cells::w(0x1F89), cells::w(0x15DD));
    EXPECT_EQ(cells::w(0x1F8B), cells::w(0x15E1));
}

TEST_F(RotatingPlayfieldTest, AtAngle31OneStepRemapsAndFallingFromZeroRemapsAt224) {
    cells::b(kAngle) = 31;
    cells::b(kQuarters) = 1;
    camera(0x100, 0x180);
    xr_rotating_stage_frame();  // the divider at 0: a step at once
    EXPECT_EQ(cells::b(kAngle), 32);
    EXPECT_EQ(cells::w(0x15DD), 0x180) << "remapped: x = old y";
    EXPECT_EQ(cells::w(0x15E1), 768 - 0x100);
    EXPECT_EQ(cells::b(kQuarters), 0);

    fresh();
    cells::b(0x028D) = kRotatingStage;
    cells::b(kQuarters) = 1;
    cells::b(kFalling) = 1;
    camera(0x100, 0x180);
    int frames = 0;
    while (cells::b(kQuarters) != 0 && frames < 1000) {
        xr_rotating_stage_frame();
        ++frames;
    }
    EXPECT_EQ(cells::b(kAngle), 224);
    EXPECT_EQ(frames, 1 + 31 * 3);
    EXPECT_EQ(cells::w(0x15DD), 768 - 0x180) << "remapped the other way: x = 768 - y";
    EXPECT_EQ(cells::w(0x15E1), 0x100);
    EXPECT_EQ(cells::b(0x1F2E), 32);
}

TEST_F(RotatingPlayfieldTest, TheRemapTreatsEachObjectByItsFlags) {
    camera(0x100, 0x180);
    cells::b(kTarget) = 1;
    const uint32_t player = obj::slot(0);
    obj::set_at_w(player, obj::kX, 0x150);
    obj::set_at_w(player, obj::kY, 0x1C0);
    struct Case {
        int slot;
        uint8_t type, parameter, flags8, flags9;
        uint16_t x, y, home_x, home_y;
        uint16_t want_x, want_y, want_home_x, want_home_y;
    } const cases[] = {
        // On screen kept: shifted by ($15E1 - $15DD, 768 - $15DD - $15E1).
        {5, 1, 0, 0x00, 0x08, 0x120, 0x1A0, 0, 0, 0x1A0, 0x1A0 + 768 - 0x280, 0, 0},
        // Both bits 11 and 10: shifted, not rotated.
        {6, 1, 0, 0x00, 0x0C, 0x120, 0x1A0, 0x50, 0x60, 0x1A0, 0x1A0 + 768 - 0x280, 0x50, 0x60},
        // Home rotated: x, y = home turned; home = it.
        {7, 1, 0, 0x00, 0x04, 0x120, 0x1A0, 0x50, 0x60, 0x60, 1024 - 0x50, 0x60, 1024 - 0x50},
        // Drawable: rotated.
        {8, 1, 0, 0x08, 0x00, 0x120, 0x1A0, 0, 0, 0x1A0, 1024 - 0x120, 0, 0},
        // None: left alone.
        {9, 1, 0, 0x00, 0x00, 0x120, 0x1A0, 0, 0, 0x120, 0x1A0, 0, 0},
        // Type 62 of the target orientation: kept; of another: rotated.
        {10, 62, 1, 0x08, 0x00, 0x120, 0x1A0, 0, 0, 0x120, 0x1A0, 0, 0},
        {11, 62, 2, 0x08, 0x00, 0x120, 0x1A0, 0, 0, 0x1A0, 1024 - 0x120, 0, 0},
        // Slot 52 is reached.
        {52, 1, 0, 0x08, 0x00, 0x10, 0x20, 0, 0, 0x20, 1024 - 0x10, 0, 0},
    };
    for (const Case& c : cases) {
        const uint32_t s = obj::slot(c.slot);
        obj::at(s, obj::kType) = c.type;
        obj::at(s, obj::kParameter) = c.parameter;
        obj::at(s, obj::kDrawFlags) = c.flags8;
        obj::at(s, obj::kRunFlags) = c.flags9;
        obj::set_at_w(s, obj::kX, c.x);
        obj::set_at_w(s, obj::kY, c.y);
        obj::set_at_w(s, 0x39, c.home_x);
        obj::set_at_w(s, 0x3B, c.home_y);
    }
    xr_playfield_turn_plus();
    EXPECT_EQ(obj::at_w(player, obj::kX), 0x1C0);
    EXPECT_EQ(obj::at_w(player, obj::kY), 1024 - 0x150);
    EXPECT_EQ(cells::scratch_w(0x24), 0x1C0 - 0x150);
    for (const Case& c : cases) {
        const uint32_t s = obj::slot(c.slot);
        EXPECT_EQ(obj::at_w(s, obj::kX), c.want_x) << "slot " << c.slot;
        EXPECT_EQ(obj::at_w(s, obj::kY), c.want_y) << "slot " << c.slot;
        EXPECT_EQ(obj::at_w(s, 0x39), c.want_home_x) << "slot " << c.slot;
        EXPECT_EQ(obj::at_w(s, 0x3B), c.want_home_y) << "slot " << c.slot;
    }
    // A shifted object keeps its place on screen.
    EXPECT_EQ(obj::at_w(obj::slot(5), obj::kX) - cells::w(0x15DD), 0x120 - 0x100);
    EXPECT_EQ(obj::at_w(obj::slot(5), obj::kY) - cells::w(0x15E1), 0x1A0 - 0x180);
}

// The other way round: (x, y) -> (1024 - y, x), the player and a drawable
// object alike.
TEST_F(RotatingPlayfieldTest, TheFallingRemapTurnsPositionsTheOtherWay) {
    camera(0x100, 0x180);
    const uint32_t player = obj::slot(0), s = obj::slot(8);
    obj::set_at_w(player, obj::kX, 0x150);
    obj::set_at_w(player, obj::kY, 0x1C0);
    obj::at(s, obj::kType) = 1;
    obj::at(s, obj::kDrawFlags) = 0x08;
    obj::set_at_w(s, obj::kX, 0x120);
    obj::set_at_w(s, obj::kY, 0x1A0);
    xr_playfield_turn_minus();
    EXPECT_EQ(obj::at_w(player, obj::kX), 1024 - 0x1C0);
    EXPECT_EQ(obj::at_w(player, obj::kY), 0x150);
    EXPECT_EQ(obj::at_w(s, obj::kX), 1024 - 0x1A0);
    EXPECT_EQ(obj::at_w(s, obj::kY), 0x120);
}

TEST_F(RotatingPlayfieldTest, TheMatrixComesFromTheAnglesEntry) {
    rom_words(kRotationTableBank, kRotationTable + 4 * 5, {0x00F6, 0x0031});
    cells::b(0x1F2D) = 128 + 5;  // the angle taken AND 127
    xr_rotation_matrix_update();
    EXPECT_EQ(cells::scratch_w(0x42), 0x00F6);
    EXPECT_EQ(cells::scratch_w(0x48), 0x00F6);
    EXPECT_EQ(cells::scratch_w(0x44), 0x0031);
    EXPECT_EQ(cells::scratch_w(0x46), 0xFFCF);
}

}  // namespace
}  // namespace morevant::test
