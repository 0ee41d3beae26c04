// The emerging walker through the object pass on a flat ground row: made at
// x 0x0880 or more it is deleted at once; without ground under its drop it
// is deleted after 16 frames; started at once it faces the player, walks
// 346 frames of its speed, leaves with its companion called and is deleted;
// the start modes (at once, waiting for the player, rising, rising and
// leaping) each take their own frames to the walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/morevant/program/enemies/ground/emerging_walker.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kGroundY = 0x0100, kStartX = 0x0200;

struct WalkLook {
    int frame = 0;
    uint32_t slot = 0;
    int gone_on = 0;
    uint16_t max_x = 0;
    int companions = 0;
    // The start modes: the landing, the walk's set-up, the shake and leap.
    int landed_on = 0, walk_on = 0, companions_at_walk = 0;
    uint16_t x_low = 0xFFFF, x_high = 0, highest = 0xFFFF;
};
WalkLook& wl() {
    static WalkLook l;
    return l;
}

void look() {
    WalkLook& l = wl();
    ++l.frame;
    if (obj::at(l.slot, obj::kState) == 0) {
        if (l.gone_on == 0) l.gone_on = l.frame;
        return;
    }
    obj::at(l.slot, obj::kRunFlags) |= 0x40;
    l.max_x = std::max(l.max_x, obj::at_w(l.slot, obj::kX));
    if (l.landed_on == 0 && (obj::at(l.slot, obj::kRunFlags) & 0x80) != 0) l.landed_on = l.frame;
    if (l.landed_on != 0 && l.walk_on == 0) {
        const uint16_t budget = obj::at_w(l.slot, 0x31);
        if (budget > 0xFF && budget <= kWalkerWalkFrames) {
            l.walk_on = l.frame;
            l.companions_at_walk = l.companions;
        } else {
            l.x_low = std::min(l.x_low, obj::at_w(l.slot, obj::kX));
            l.x_high = std::max(l.x_high, obj::at_w(l.slot, obj::kX));
            l.highest = std::min(l.highest, obj::at_w(l.slot, obj::kY));
        }
    }
}

class WalkerRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        wl() = WalkLook{};
        each_frame() = look;
        test_program().types[kWalkerCompanionType].start = [] {
            ++wl().companions;
            xr_obj_delete_and_exit();
        };
    }
    // The ground at 0x100; its drop from 0xF0 at 8 a frame; speed entry 3
    // (one pixel a frame); the probe ahead 8 right and 8 up (free).
    static void walker_tables(bool ground) {
        stage_start();
        if (ground) ground_from_y(kGroundY);
        rom_words(0, 0xA8CA + 4, {0x00F0, 0x0008});
        rom_byte(0, kWalkerSpeeds, 1);
        rom_byte(0, 0xA561 + 3 + 1, 1);
        rom_words(0, 0x8000 + kWalkerProbeList, {0, 0, 8, 0xFFF8, 8, 0xFFF8});
        for (uint8_t low : {0x70, 0x72, 0x76, 0x78, 0x7A}) step_script(0x22, low, 0x2400 + 0x10 * (low - 0x70), {0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0600);
    }
};

TEST_F(WalkerRunTest, MadeAt0x880OrBeyondItIsDeletedAtOnce) {
    test_program().arm = [] {
        walker_tables(true);
        wl().slot = place(kWalkerType, 0x80, 0x0880, 0);
    };
    run_fresh(3);
    EXPECT_EQ(wl().gone_on, 1);
    EXPECT_EQ(free_entries(), 31);
}

TEST_F(WalkerRunTest, WithoutGroundUnderItsDropItIsDeleted) {
    test_program().arm = [] {
        walker_tables(false);
        wl().slot = place(kWalkerType, 0x80, kStartX, 0);
    };
    run_fresh(30);
    EXPECT_EQ(wl().gone_on, 16) << "fifteen frames of falling, the sixteenth count ends it";
    EXPECT_EQ(free_entries(), 31);
}

TEST_F(WalkerRunTest, StartedAtOnceItWalks346FramesLeavesAndIsDeleted) {
    test_program().arm = [] {
        walker_tables(true);
        wl().slot = place(kWalkerType, 0x80, kStartX, 0);
    };
    run_fresh(600);
    const WalkLook& l = wl();
    EXPECT_EQ(l.max_x, kStartX + 346) << "one pixel a frame towards the player";
    EXPECT_EQ(l.companions, 1) << "called as it leaves";
    EXPECT_NE(l.gone_on, 0);
    EXPECT_EQ(free_entries(), 31);
}

// The start modes after the landing, each to the frame its walk's budget
// is set (the walk set-up's 15 frames included; the picks 0x9A, 0xB0,
// 0x48, 0x58 and 0x5A give 0x14, 5, 5, 4 and 5):
// - at once (bit 7): 15;
// - waiting for the player, near: the first test, the ready pick, 15;
//   far: the wait's 255 frames, the ready pick, 15;
// - rising below x 0x0200: the companion, 30 frames, a shake of 0x4F
//   frames of x and x + 1, the no-leap pick, the ready pick, 15;
// - rising at 0x0200: the same up to the shake's end, then a leap of 4
//   frames up at 2 pixels a frame, 5 of spin, with no ground under it 48
//   frames, the fall of 8 pixels back to the ground, 15.
TEST_F(WalkerRunTest, TheStartModesRiseLeapOrWaitForThePlayer) {
    struct Case {
        const char* name;
        uint8_t mode;
        uint16_t x, player_x;
        int frames;  // landing to the walk (-1: not checked)
        int companions;
        bool shakes, leaps;
    } const cases[] = {
        {"at once", 0x80, 0x01F0, 0x0210, 15, 0, false, false},
        {"wait, near", 15, 0x01F0, 0x0210, 1 + 5 + 15, 0, false, false},
        {"wait, far", 15, 0x01F0, 0x0600, 255 + 5 + 15, 0, false, false},
        {"rise", 0, 0x01F0, 0x0210, 30 + 0x4F + 5 + 5 + 15, 1, true, false},
        {"rise and leap", 0, 0x0200, 0x0210, 30 + 0x4F + 4 + 5 + 48 + 8 + 15, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wl() = WalkLook{};
        static Case now;
        now = c;
        test_program().arm = [] {
            walker_tables(true);
            pick_list(0x9A, {0x14});
            pick_list(0xB0, {5});
            pick_list(0x48, {5});
            pick_list(0x58, {4});
            pick_list(0x5A, {5});
            rom_words(0, 0xA88E + 0x14, {0x0040});
            rom_bytes(0, 0xA5FD + 9, {0x00, 0xFE, 0xFF});
            rom_byte(0, 0xB362 + 0x23, 1);  // the fall after a leap: a pixel a frame
            obj::set_at_w(obj::slot(0), obj::kX, now.player_x);
            obj::set_at_w(obj::slot(0), obj::kY, kGroundY);
            wl().slot = place(kWalkerType, now.mode, now.x, 0);
        };
        run_fresh(400);
        const WalkLook& l = wl();
        ASSERT_NE(l.landed_on, 0);
        ASSERT_NE(l.walk_on, 0);
        if (c.frames >= 0) { EXPECT_EQ(l.walk_on - l.landed_on, c.frames); }
        EXPECT_EQ(l.companions_at_walk, c.companions);
        EXPECT_EQ(l.x_high - l.x_low == 1, c.shakes) << l.x_low << " " << l.x_high;
        EXPECT_EQ(l.highest < kGroundY, c.leaps) << l.highest;
    }
}

}  // namespace
}  // namespace morevant::test
