// The four-part boss's arms through the object pass: riding on the body at
// the offset of its facing, reaching toward the player on the body's command
// for half the larger distance in frames and coming back as long (0 counting
// as 256), and falling away at the body's defeat.
#include <gtest/gtest.h>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/four_part/four_part_boss.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct ArmLook {
    int frame = 0;
    uint32_t arm = 0, body = 0;
    int command_on = 0;
    int reaching_frames = 0;
    uint8_t first_direction = 0, last_direction = 0;
    int defeat_on = 0, gone_on = 0, hidden_on = 1 << 30;
    uint16_t ride_x = 0, ride_y = 0;  // the arm's place on the frame before the command
};
ArmLook& al() {
    static ArmLook l;
    return l;
}

void look() {
    ArmLook& l = al();
    ++l.frame;
    if (obj::at(l.arm, obj::kState) == 0) {
        if (l.gone_on == 0) l.gone_on = l.frame;
        return;
    }
    if (l.frame < l.hidden_on) obj::at(l.arm, obj::kRunFlags) |= 0x40;
    else obj::at(l.arm, obj::kRunFlags) &= 0xBF;
    if (cells::b(kArmReaching) != 0) {
        if (l.reaching_frames == 0) l.first_direction = obj::at(l.arm, obj::kDirection);
        l.last_direction = obj::at(l.arm, obj::kDirection);
        ++l.reaching_frames;
    }
    if (l.frame == l.command_on - 1) {
        l.ride_x = obj::at_w(l.arm, obj::kX);
        l.ride_y = obj::at_w(l.arm, obj::kY);
    }
    if (l.frame == l.command_on) cells::b(kArmCommand) = 1;
    if (l.frame == l.defeat_on) cells::b(boss::kBossesDefeated) = 1;
}

class BossArmsRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        al() = ArmLook{};
        each_frame() = look;
    }
    static void arm(uint16_t player_dx, uint16_t player_dy) {
        stage_start();
        boss::clear_work_block();
        step_script(0x22, 0x38, 0x2400, {0x40});
        step_script(0x22, 0x3C, 0x2410, {0x40});
        step_script(0x22, 0x3A, 0x2420, {0x40});
        step_script(0x22, 0x3E, 0x2430, {0x40});
        // The first arm 0x10 right of and 8 above the body at facing 0.
        rom_bytes(0, kFourPartArmOffsets, {0x10, 0x00, 0xF8, 0xFF});
        uint16_t body = 0;
        xr_alloc_object_slot(body);
        al().body = body;
        obj::set_at_w(body, obj::kX, 0x0200);
        obj::set_at_w(body, obj::kY, 0x0108);
        cells::set_w(kFourPartSlots, body);
        al().arm = place(kFourPartArmAType, 0, 0x0000, 0x0000);
        cells::set_w(kPlayerX, static_cast<uint16_t>(0x0210 + player_dx));
        cells::set_w(kPlayerY, static_cast<uint16_t>(0x0100 + player_dy));
        cells::b(kPlayerFlags) = 0x80;  // out of the touch tests
    }
};

TEST_F(BossArmsRunTest, TheReachLastsHalfTheLargerDistanceEachWay) {
    struct Case {
        uint16_t dx, dy;
        int frames;  // each way
    };
    for (const Case c : {Case{0x40, 0x10, 0x20}, Case{0x10, 0x30, 0x18}, Case{0x10, static_cast<uint16_t>(-0x30), 0x18},
                         Case{1, 0, 256}}) {
        static Case g_case;
        g_case = c;
        al() = ArmLook{};
        al().command_on = 5;
        test_program().arm = [] { arm(g_case.dx, g_case.dy); };
        run_fresh(5 + 2 * c.frames + 10);
        EXPECT_EQ(al().reaching_frames, 2 * c.frames) << c.dx << "," << c.dy;
        EXPECT_EQ(al().last_direction, static_cast<uint8_t>(al().first_direction ^ 0x10)) << "it came back";
        EXPECT_EQ(cells::b(kArmCommand), 0) << "the command taken";
    }
}

TEST_F(BossArmsRunTest, ItRidesOnTheBodyAndFallsAwayAtTheDefeat) {
    al().command_on = 8;
    al().defeat_on = 30;
    al().hidden_on = 40;
    test_program().arm = [] { arm(0x40, 0x10); };
    run_fresh(50);
    EXPECT_EQ(al().ride_x, 0x0210);
    EXPECT_EQ(al().ride_y, 0x0100);
    EXPECT_GT(al().gone_on, 40) << "it falls while on screen";
    EXPECT_LE(al().gone_on, 42);
}

}  // namespace
}  // namespace morevant::test
