// The stage guardian's attack objects through the object pass and their
// count $1EBF: the burst shot ends after its 72 frames; the chain's carrier
// makes five segments in sorted slots and counts the chain once, its head
// ending it once out of view; a wave or a chain head ended from outside is
// counted off too, so that the guardian's defeat never waits for ever.
#include <gtest/gtest.h>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/guardian/guardian_attacks.h"
#include "games/morevant/program/bosses/guardian/stage_guardian.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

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

}  // namespace
}  // namespace morevant::test
