// The sliding cart and the pieces: the cart's drive by mode (the brake to a
// stop, the climb's growing step and its turn, the run downhill held at 2
// pixels a frame), its reading of the map cell (step, look and mode), its
// start with no free slot, its per-frame placing of the piece, its end when
// it falls out of sight; the carried piece's script restarted only on a new
// entry; the line-held effect's 16 frames on the held line.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/machinery/carried_pieces.h"
#include "games/morevant/program/machinery/sliding_cart.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/support/sound_command_observer.h"

namespace morevant::test {
namespace {

class CartRoutineTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        use_slot(20);
    }
};

struct DriveCase {
    uint8_t mode;
    uint16_t speed;
    uint8_t step;
    uint8_t heading;
    uint16_t speed_after;
    uint8_t step_after, heading_after, moving_after;
    int32_t x_moved;  // 1/256 pixels
};

TEST_F(CartRoutineTest, TheDriveByMode) {
    const DriveCase cases[] = {
        {0, 0x0105, 2, 0, 0x0103, 2, 0, 1, 0x103},   // braking
        {0, 0x0001, 2, 0, 0x0000, 2, 0, 0, 0},       // the brake's borrow: stopped, not moving
        {1, 0x01FF, 4, 1, 0x0200, 4, 1, 1, -0x200},  // held at 2 pixels a frame
        {1, 0x0100, 4, 0, 0x0104, 4, 0, 1, 0x104},
        {2, 0x0100, 20, 0, 0x00EF, 17, 0, 1, 0xEF},  // a step of 20 or more is 15, then + 2
        {2, 0x0100, 5, 0, 0x00F9, 7, 0, 1, 0xF9},
        {2, 0x0003, 5, 0, 0x0003, 7, 1, 1, -3},      // 3 - 7 borrows: 0xFFFC inverted, turned back
    };
    for (const DriveCase& c : cases) {
        obj::set_w(obj::kVelX, c.speed);
        obj::f(kCartStep) = c.step;
        obj::f(kCartMode) = c.mode;
        obj::f(kCartHeading) = c.heading;
        obj::f(kCartMoving) = 1;
        obj::set_l(obj::kPosX, 0x010000);
        xr_cart_drive();
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " speed " << c.speed);
        EXPECT_EQ(obj::w(obj::kVelX), c.speed_after);
        EXPECT_EQ(obj::f(kCartStep), c.step_after);
        EXPECT_EQ(obj::f(kCartHeading), c.heading_after);
        EXPECT_EQ(obj::f(kCartMoving), c.moving_after);
        EXPECT_EQ(static_cast<int32_t>(obj::l(obj::kPosX) & 0xFFFFFF) - 0x010000, c.x_moved);
    }
}

TEST_F(CartRoutineTest, RunningDownhillNeverPassesTwoPixelsAFrame) {
    obj::set_w(obj::kVelX, 0x000A);
    obj::f(kCartMode) = 1;
    obj::f(kCartHeading) = 0;
    obj::set_l(obj::kPosX, 0);
    for (int i = 0; i < 200; ++i) {
        obj::f(kCartStep) = 7;
        const uint32_t before = obj::l(obj::kPosX) & 0xFFFFFF;
        xr_cart_drive();
        ASSERT_LE(obj::w(obj::kVelX), kCartTopSpeed) << i;
        ASSERT_LE((obj::l(obj::kPosX) & 0xFFFFFF) - before, 0x200u) << i;
    }
    EXPECT_EQ(obj::w(obj::kVelX), kCartTopSpeed);
}

struct SlopeCase {
    uint8_t cell;
    uint8_t facing;   // the low-page cell $31
    uint8_t heading;
    uint8_t step, look, mode, direction;
};

TEST_F(CartRoutineTest, TheCellGivesStepLookAndMode) {
    // Classes 0-3 (the bytes from $C2D3 on are the probe table's).
    rom_bytes(0, kCartSlopeSteps, {3, 4, 5, 6});
    step_script(0x21, 0xC2, 0x2400, {8});
    step_script(0x21, 0xC4, 0x2410, {8});
    step_script(0x21, 0xC0, 0x2420, {8});
    const SlopeCase cases[] = {
        {0x75, 0, 0, 2, 0, 0, 0},  // level: brake, step 2, level look
        {0x75, 1, 1, 2, 0, 0, 1},
        {0x12, 1, 1, 4, 2, 1, 1},  // class 1 facing the way it runs: downhill
        {0x12, 1, 0, 4, 2, 2, 1},  // against it: climbing
        {0x22, 0, 0, 5, 1, 1, 0},
        {0x32, 0, 1, 6, 0, 2, 0},  // bits 4 and 5: the level look on a slope
    };
    for (const SlopeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << int(c.cell) << " facing " << int(c.facing));
        cells::scratch_b(kSlopeFacing) = c.facing;
        obj::f(kCartHeading) = c.heading;
        obj::f(kCartLook) = 0xFF;
        *reg_a.w = c.cell;
        xr_cart_read_slope();
        EXPECT_EQ(obj::f(kCartCell), c.cell);
        EXPECT_EQ(obj::f(kCartStep), c.step);
        EXPECT_EQ(obj::f(kCartLook), c.look);
        EXPECT_EQ(obj::f(kCartMode), c.mode);
        EXPECT_EQ(obj::f(obj::kDirection), c.direction);
    }
}

// The piece placed at offset entry 0x48 (mirrored when the cart faces
// left), told the fast flag and the heading; the flags from the speed.
TEST_F(CartRoutineTest, TheFramePlacesThePieceAndRenewsTheFlags) {
    rom_word(0, 0xEA5F + 0x48, 0x0006);
    rom_word(0, 0xEB3F + 0x48, 0xFFF0);
    const uint32_t piece = obj::slot(21);
    obj::set_w(kCartPiece, piece);
    obj::f(kCartPieces) = 1;
    obj::set_w(kCartPieceOffset, 0x48);
    obj::set_w(obj::kX, 0x0100);
    obj::set_w(obj::kY, 0x0080);
    struct {
        uint16_t speed;
        uint8_t facing, heading;
        uint8_t fast, moving;
        uint16_t piece_x;
    } const cases[] = {
        {0x0078, 0, 0, 1, 1, 0x0106}, {0x0100, 1, 1, 1, 1, 0x00FA}, {0x0077, 0, 1, 0, 1, 0x0106},
        {0x002D, 0, 0, 0, 1, 0x0106}, {0x002C, 1, 0, 0, 0, 0x00FA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        obj::set_w(obj::kVelX, c.speed);
        obj::f(obj::kFacing) = c.facing;
        obj::f(kCartHeading) = c.heading;
        xr_cart_frame();
        EXPECT_EQ(obj::f(kCartFast), c.fast);
        EXPECT_EQ(obj::f(kCartMoving), c.moving);
        EXPECT_EQ(obj::at_w(piece, obj::kX), c.piece_x);
        EXPECT_EQ(obj::at_w(piece, obj::kY), 0x0070);
        EXPECT_EQ(obj::at(piece, obj::kScriptWanted), c.fast);
        EXPECT_EQ(obj::at(piece, obj::kFacing), c.heading);
    }
}

struct Seen {
    int frame = 0;
    uint32_t slot = 0, other = 0;
    int gone_on = 0, other_gone_on = 0;
    std::vector<int> sounds;
    std::vector<uint16_t> ys, scripts, offsets;
    std::vector<uint8_t> timers;
    void (*each)() = nullptr;
};
Seen& seen() {
    static Seen s;
    return s;
}

void look() {
    Seen& s = seen();
    ++s.frame;
    if (s.each != nullptr) s.each();
    if (s.other != 0 && s.other_gone_on == 0 && obj::at(s.other, obj::kState) == 0) s.other_gone_on = s.frame;
    if (obj::at(s.slot, obj::kState) == 0) {
        if (s.gone_on == 0) s.gone_on = s.frame;
        return;
    }
    s.ys.push_back(obj::at_w(s.slot, obj::kY));
    s.scripts.push_back(obj::at_w(s.slot, obj::kScript));
    s.offsets.push_back(obj::at_w(s.slot, obj::kFrameOffset));
    s.timers.push_back(obj::at(s.slot, obj::kTimer));
}

class PieceRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        seen() = Seen{};
        each_frame() = look;
        sound_command_observer = [](int32_t c) { seen().sounds.push_back(c & 0xFF); };
    }
    void TearDown() override {
        sound_command_observer = nullptr;
        EnemyRunTest::TearDown();
    }
};

TEST_F(PieceRunTest, WithNoFreeSlotTheCartEndsAtOnce) {
    test_program().arm = [] {
        stage_start();
        seen().slot = place(kCartType, 0, 0x0100, 0x0080);
        uint16_t s = 0;
        do xr_alloc_object_slot(s);
        while (!cells::flag(kFlagN));
    };
    run_fresh(3);
    EXPECT_EQ(seen().gone_on, 1);
    EXPECT_EQ(obj::at(seen().slot, kCartPieces), 0);
    EXPECT_TRUE(slots_of_type(kCarriedPieceType).empty());
}

// On level ground the cart waits in its first drop until the map moves it
// (the surface lowered by 4 at frame 5), then slides; the ground taken away
// at frame 20, it falls, and out of view from frame 30 on it ends with its
// piece.
TEST_F(PieceRunTest, ACartFallingOutOfViewTakesItsPieceAlong) {
    test_program().arm = [] {
        stage_start();
        ground_from_y(0x0090);
        cells::b(0xF000 + 1) = 0x70;  // level at the block's top
        step_script(0x21, 0xC2, 0x2400, {8});
        step_script(0x21, 0xC6, 0x2410, {8});
        seen().slot = place(kCartType, 0, 0x0100, 0x0094);
        seen().each = [] {
            Seen& s = seen();
            if (s.other == 0 && obj::at(s.slot, kCartPieces) != 0) s.other = obj::at_w(s.slot, kCartPiece);
            // In view until frame 30, then out of it.
            if (obj::at(s.slot, obj::kState) != 0) {
                if (s.frame < 30) {
                    obj::at(s.slot, obj::kRunFlags) |= 0x40;
                } else {
                    obj::at(s.slot, obj::kRunFlags) &= 0xBF;
                }
            }
            if (s.frame == 5) cells::b(0xF000 + 1) = 0x74;
            // The ground taken away at frame 20.
            if (s.frame == 20)
                for (uint32_t i = 0; i < 64 * 64; ++i) cells::b(0xB000 + i) = 0;
        };
    };
    run_fresh(40);
    const Seen& s = seen();
    ASSERT_NE(s.other, 0u);
    ASSERT_GE(s.ys.size(), 20u);
    EXPECT_EQ(s.ys[0], 0x0090);  // set on the surface at its start
    EXPECT_EQ(s.ys[4], 0x0090);
    EXPECT_EQ(s.ys[5], 0x0094);
    EXPECT_NE(std::find(s.sounds.begin(), s.sounds.end(), 0x39), s.sounds.end());
    EXPECT_EQ(s.gone_on, 31);
    EXPECT_EQ(s.other_gone_on, 31);
    ASSERT_FALSE(s.sounds.empty());
    EXPECT_EQ(s.sounds.back(), 0xF1);
}

// Entry 0 and entry 1 of list 0x21C6: a new +0x3C restarts the script, the
// same one written again does not.
TEST_F(PieceRunTest, TheCarriedPieceRestartsOnlyOnANewEntry) {
    test_program().arm = [] {
        stage_start();
        step_script(0x21, 0xC6, 0x2400, {3, 3, 3, 3, 3, 3});
        cells::set_w(0x21C8, 0x2480);
        for (uint32_t i = 0; i < 6; ++i) {
            cells::set_w(0x2480 + 4 * i, 0);
            cells::set_w(0x2480 + 4 * i + 2, 5);
        }
        seen().slot = place(kCarriedPieceType, 0, 0x0100, 0x0080);
        seen().each = [] {
            Seen& s = seen();
            if (s.frame >= 10) obj::at(s.slot, obj::kScriptWanted) = 1;
        };
    };
    run_fresh(24);
    const Seen& s = seen();
    ASSERT_GE(s.scripts.size(), 24u);
    EXPECT_EQ(s.scripts[9], 0x2400);
    EXPECT_EQ(s.scripts[10], 0x2480);
    EXPECT_EQ(s.offsets[10], 0);
    // Written again every frame, yet the script runs on.
    EXPECT_EQ(s.scripts[23], 0x2480);
    EXPECT_NE(s.offsets[23], 0);
}

// +0x07 = 2: the entry at byte offset 2 of list 0x21D0 (doubled it would be
// the one at 4); 16 frames on the line $009F, which moves on frame 8.
TEST_F(PieceRunTest, TheLineHeldEffectPlaysSixteenFramesOnTheLine) {
    test_program().arm = [] {
        stage_start();
        step_script(0x21, 0xD0, 0x2400, {9});
        cells::set_w(0x21D2, 0x2480);
        cells::set_w(0x2480, 0);
        cells::set_w(0x2482, 0x89);
        cells::set_w(0x2484, 0);
        cells::set_w(0x21D4, 0x2400);
        cells::set_w(kHeldLine, 0x00C0);
        seen().slot = place(kLineEffectType, 2, 0x0123, 0x0050);
        seen().each = [] {
            if (seen().frame == 8) cells::set_w(kHeldLine, 0x00C8);
        };
    };
    run_fresh(24);
    const Seen& s = seen();
    EXPECT_EQ(s.scripts.front(), 0x2480);
    EXPECT_EQ(s.ys.front(), 0x00C0);
    // Frame 9 reads the moved line (frame 8's look moved it after the pass).
    ASSERT_GE(s.ys.size(), 10u);
    EXPECT_EQ(s.ys[7], 0x00C0);
    EXPECT_EQ(s.ys[8], 0x00C8);
    // Started in frame 1, sixteen frames after it, deleted in frame 17.
    EXPECT_EQ(s.gone_on, 17);
    EXPECT_EQ(obj::at_w(s.slot, obj::kX), 0x0123);  // where its creator put it
}

}  // namespace
}  // namespace morevant::test
