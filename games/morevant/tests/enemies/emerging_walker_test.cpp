// The emerging walker through the object pass on a flat ground row: made at
// x 0x0880 or more it is deleted at once; without ground under its drop it
// is deleted after 16 frames; started at once it faces the player, walks
// 346 frames of its speed, leaves with its companion called and is deleted.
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

}  // namespace
}  // namespace morevant::test
