// The stage guardian's attack objects through the object pass and their
// count $1EBF: the burst shot ends after its 72 frames; the chain's carrier
// makes five segments in sorted slots and counts the chain once, its head
// ending it once out of view; a wave or a chain head ended from outside is
// counted off too, so that the guardian's defeat never waits for ever.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/guardian/guardian_attacks.h"
#include "games/morevant/program/bosses/guardian/stage_guardian.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

struct AttackLook {
    int frame = 0;
    uint32_t object = 0;
    int gone_on = 0;
    int max_alive = 0;
    size_t max_segments = 0;
    int kill_on = 0, hide_on = 0;
};
AttackLook& al() {
    static AttackLook l;
    return l;
}

void look() {
    AttackLook& l = al();
    ++l.frame;
    l.max_alive = std::max<int>(l.max_alive, cells::b(kGuardianAttacksAlive));
    l.max_segments = std::max(l.max_segments, slots_of_type(kGuardianChainType).size());
    if (l.kill_on != 0 && l.frame == l.kill_on) {
        for (uint32_t s : slots_of_type(obj::at(l.object, obj::kType)))
            if (obj::at(s, obj::kParameter) <= 1) obj::at(s, obj::kState) = 0x8C;
    }
    if (l.hide_on != 0 && l.frame >= l.hide_on)
        for (uint32_t s : slots_of_type(kGuardianChainType)) obj::at(s, obj::kRunFlags) &= 0xBF;
    if (l.gone_on == 0 && l.object != 0 && obj::at(l.object, obj::kState) == 0) l.gone_on = l.frame;
}

class GuardianAttackRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        al() = AttackLook{};
        each_frame() = look;
    }
    static void arm_with(uint8_t type, uint8_t parameter) {
        stage_start();
        boss::clear_work_block();
        cells::set_w(kGuardianX, 0x0200);
        cells::set_w(kGuardianY, 0x0100);
        // The chain head's script in every direction: its 0x78 step at once.
        step_script(0x21, 0x00, 0x2400, {2, 0x78});
        for (uint32_t d = 0; d < 16; ++d) rom_word(0, kChainHeadScripts + 2 * d, 0x2100);
        al().object = place(type, parameter, 0x0200, 0x0100);
    }
};

TEST_F(GuardianAttackRunTest, TheBurstShotEndsAfterItsFramesCountedOff) {
    test_program().arm = [] { arm_with(kGuardianShotType, 0); };
    run_fresh(90);
    EXPECT_EQ(al().max_alive, 1);
    EXPECT_NEAR(al().gone_on, 1 + 30 + 32 + 10, 2);
    EXPECT_EQ(cells::b(kGuardianAttacksAlive), 0);
}

TEST_F(GuardianAttackRunTest, TheChainIsCountedOnceAndEndsWithItsHead) {
    al().hide_on = 60;
    test_program().arm = [] { arm_with(kGuardianChainType, 0); };
    run_fresh(80);
    EXPECT_EQ(al().max_segments, 5u) << "the head and four trailing segments";
    EXPECT_EQ(al().max_alive, 1);
    EXPECT_TRUE(slots_of_type(kGuardianChainType).empty());
    EXPECT_EQ(cells::b(kGuardianAttacksAlive), 0);
}

TEST_F(GuardianAttackRunTest, AWaveEndedFromOutsideIsCountedOff) {
    al().kill_on = 10;
    test_program().arm = [] { arm_with(kGuardianWaveType, 0); };
    run_fresh(14);
    EXPECT_EQ(al().max_alive, 1);
    EXPECT_NE(al().gone_on, 0);
    EXPECT_EQ(cells::b(kGuardianAttacksAlive), 0);
}

// The second form's ground shot on our image, made with direction 1 (to
// the right) or 7 (to the left): it flies down and out to its side until
// the map's ground stops it, then runs level the same way with direction 0
// or 8 and ends on the ground.
struct GroundPath {
    std::vector<int> x, y, direction;
};
GroundPath& gp() {
    static GroundPath p;
    return p;
}
void look_at_the_ground_shot() {
    const uint32_t s = al().object;
    if (obj::at(s, obj::kState) == 0 || obj::at(s, obj::kType) != kGuardianBShotType) return;
    obj::at(s, obj::kRunFlags) |= 0x40;
    gp().x.push_back(obj::at_w(s, obj::kX));
    gp().y.push_back(obj::at_w(s, obj::kY));
    gp().direction.push_back(obj::at(s, obj::kDirection));
}

TEST_F(GuardianAttackRunTest, OnOurImageTheGroundShotFliesDownToItsSideThenRunsLevelThatWay) {
    constexpr uint16_t kGround = 0x0140;
    struct Case {
        uint8_t direction, level;  // made with, and on the ground
        int side;                  // +1 right, -1 left
    } const cases[] = {{1, 0, +1}, {7, 8, -1}};
    for (const Case& c : cases) {
        static uint8_t g_direction;
        g_direction = c.direction;
        al() = AttackLook{};
        gp() = GroundPath{};
        each_frame() = [] {
            look();
            look_at_the_ground_shot();
        };
        test_program().arm = [] {
            stage_start();
            boss::clear_work_block();
            ground_from_y(kGround);
            step_script(0x21, 0xDA, 0x2400, {0x40});
            step_script(0x21, 0xEA, 0x2410, {0x40});
            al().object = place(kGuardianBShotType, 0, 0x0200, kGround - 0x20);
            obj::at(al().object, obj::kDirection) = g_direction;
        };
        frames_run() = 0;
        run(240, load_our_program_image);
        const GroundPath& p = gp();
        ASSERT_FALSE(p.x.empty()) << int{c.direction};
        EXPECT_NE(al().gone_on, 0) << "ended on the ground";
        EXPECT_EQ(cells::b(kGuardianAttacksAlive), 0);
        size_t landed = 0;
        while (landed < p.direction.size() && p.direction[landed] == c.direction) ++landed;
        ASSERT_LT(landed, p.direction.size()) << "direction " << int{c.direction} << ": never landed";
        EXPECT_EQ(p.direction[landed], c.level);
        // The flight: out to its side and down, from where it waited.
        EXPECT_GT((p.x[landed] - p.x.front()) * c.side, 8) << int{c.direction};
        EXPECT_GT(p.y[landed] - p.y.front(), 8) << int{c.direction};
        EXPECT_LT(p.y[landed], kGround + 16) << "stopped by the ground";
        // The run along the ground: on the same side, no higher than where it landed.
        EXPECT_GT((p.x.back() - p.x[landed]) * c.side, 0) << int{c.direction};
        EXPECT_GE(p.y.back(), p.y[landed] - 1) << int{c.direction};
    }
}

}  // namespace
}  // namespace morevant::test
