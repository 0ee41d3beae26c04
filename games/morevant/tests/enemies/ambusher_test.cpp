// The ambusher through the object pass on a ground row in stage 1: once the
// player is in its box it rises, jumps, lands (hurtable from then), hops four
// times and fires one shot while on screen, then rests unhurtable; the
// shot's facing is 1 exactly for the directions 9 to 23.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/enemies/ground/ambusher.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kGroundY = 0x0100;

struct AmbLook {
    int frame = 0;
    uint32_t slot = 0;
    int hurtable_from = 0, shot_on = 0, hurtable_until = 0;
};
AmbLook& al() {
    static AmbLook l;
    return l;
}

void look() {
    AmbLook& l = al();
    ++l.frame;
    if (obj::at(l.slot, obj::kState) != 0) obj::at(l.slot, obj::kRunFlags) |= 0x40;
    const bool hurtable = obj::at(l.slot, 0x0F) == 2;
    if (hurtable && l.hurtable_from == 0) l.hurtable_from = l.frame;
    if (!hurtable && l.hurtable_from != 0 && l.hurtable_until == 0) l.hurtable_until = l.frame;
}

class AmbusherRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        al() = AmbLook{};
        each_frame() = look;
    }
    static void ambusher_tables() {
        stage_start();
        cells::b(0x028D) = 1;
        ground_from_y(kGroundY);
        rom_words(0, 0xA852 + 0x18, {0x0080, 0x0080});
        for (uint8_t m : {0x13, 0x1D}) {
            rom_byte(0, 0xB362 + m, 0xFE);
            rom_byte(0, 0xB318 + m, 0xFF);
            rom_byte(0, 0xB3F6 + m, 0x40);
        }
        for (uint8_t low : {0xF4, 0xF6, 0xF8, 0xFA, 0xFE}) step_script(0x21, low, 0x2400 + low, {0x20});
        step_script(0x22, 0x00, 0x2300, {0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0220);
        obj::set_at_w(obj::slot(0), obj::kY, kGroundY);
    }
};

TEST_F(AmbusherRunTest, ItIsHurtableFromItsLandingToItsOneShot) {
    test_program().types[kAmbusherShotType].start = [] {
        if (al().shot_on == 0) al().shot_on = al().frame;
        xr_obj_delete_and_exit();
    };
    test_program().arm = [] {
        ambusher_tables();
        al().slot = place(kAmbusherType, 0, 0x0200, kGroundY);
    };
    run_fresh(200);
    const AmbLook& l = al();
    // The box found at once, 64 frames of rising, then the jump.
    EXPECT_GT(l.hurtable_from, 64);
    ASSERT_NE(l.shot_on, 0);
    EXPECT_GT(l.shot_on, l.hurtable_from) << "four hops between";
    EXPECT_EQ(l.hurtable_until, l.shot_on + 1) << "unhurtable again with its shot";
}

TEST_F(AmbusherRunTest, TheShotFacesLeftForTheDirections9To23) {
    for (const uint16_t aim : {8, 9, 16, 23, 24}) {
        static uint16_t g_aim;
        g_aim = aim;
        test_program().arm = [] {
            ambusher_tables();
            for (uint32_t i = 0; i < 0x100; i += 2) rom_word(0, 0xA812 + i, g_aim);
            al().slot = place(kAmbusherShotType, 0, 0x0200, kGroundY);
        };
        run_fresh(2);
        EXPECT_EQ(obj::at(al().slot, obj::kFacing), aim >= 9 && aim <= 23 ? 1 : 0) << aim;
        EXPECT_EQ(obj::at(al().slot, obj::kDirection), aim);
    }
}

}  // namespace
}  // namespace morevant::test
