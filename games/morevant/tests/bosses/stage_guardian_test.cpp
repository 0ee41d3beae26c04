// The stage guardian through the object pass: the first form waits for the
// player in its box and for a slot for its follower, fights, and defeated
// either ends the stage (the goal token 48 + 32 frames later, the defeated
// count up) or, with a parameter, brings in the second form once no attack
// object is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/guardian/stage_guardian.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/stage_end/goal_token.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

// The test bodies set destroy_on, attacks_on, attacks_gone_on and parameter before the run; arm()
// stores the guardian's slot, and look() records token_on and second_on. A frame of 0 switches a
// planned event off, or means that a result was never seen.
struct GuardLook {
    int frame = 0;
    uint32_t guardian = 0;
    int attacks_on = 0;
    int destroy_on = 0, token_on = 0, second_on = 0, attacks_gone_on = 0;
    uint8_t parameter = 0;
};
GuardLook& gl() {
    static GuardLook l;
    return l;
}

int count_of(const std::string& e) { return static_cast<int>(std::count(task_log().begin(), task_log().end(), e)); }

// Plays the planned events by writing straight into the guardian's record and the attack count,
// then looks for the notes left by the replaced object types. The log keeps its entries, so only
// the first frame with a note is stored.
void look() {
    GuardLook& l = gl();
    ++l.frame;
    if (l.destroy_on != 0 && l.frame == l.destroy_on) {
        obj::at(l.guardian, obj::kHitPoints) = 0;
        obj::at(l.guardian, obj::kState) = 0x8C;
    }
    if (l.attacks_on != 0 && l.frame == l.attacks_on) cells::b(kGuardianAttacksAlive) = 1;
    if (l.attacks_gone_on != 0 && l.frame == l.attacks_gone_on) cells::b(kGuardianAttacksAlive) = 0;
    if (l.token_on == 0 && count_of("token") != 0) l.token_on = l.frame;
    if (l.second_on == 0 && count_of("second") != 0) l.second_on = l.frame;
}

class GuardianRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        gl() = GuardLook{};
        each_frame() = look;
        test_program().types[kGoalTokenType].start = [] {
            note("token");
            xr_obj_delete_and_exit();
        };
        test_program().types[kGuardianBType].start = [] {
            note("second");
            xr_obj_delete_and_exit();
        };
        // These objects delete themselves as soon as they start, so none of their own code runs
        // and the attack count can be steered from look().
        for (uint8_t t : {kGuardianFollowerType, kGuardianShotType, kGuardianChainType, kGuardianCluster})
            test_program().types[t].start = [] { xr_obj_delete_and_exit(); };
    }
    static void arm() {
        stage_start();
        boss::clear_work_block();
        cells::b(enemy::kStageNumber) = 2;
        rom_words(0, 0xA852 + 0x34, {0x0100, 0x0100});
        rom_byte(3, 0xF126 + 4 * kGuardianAType, 5);
        // All 16 entries of each table get the same value, so the timing does not depend on which
        // of them is picked.
        for (uint32_t r = 0; r < 16; ++r) {
            rom_byte(0, kGuardianWalks + r, 10);
            rom_byte(0, kGuardianPauses + r, 10);
            rom_byte(0, kGuardianADelays + r, 200);
        }
        obj::set_at_w(obj::slot(0), obj::kX, 0x0300);
        obj::set_at_w(obj::slot(0), obj::kY, 0x0100);
        // The guardian stands exactly where the player was just put, so its wait for the player
        // can end. The parameter is read here, which is why a test must set it before run_fresh().
        gl().guardian = place(kGuardianAType, gl().parameter, 0x0300, 0x0100);
    }
};

TEST_F(GuardianRunTest, TheFirstFormsDefeatEndsTheStageWithTheToken) {
    gl().destroy_on = 200;
    test_program().arm = arm;
    run_fresh(200 + 48 + 32 + 10);
    EXPECT_EQ(cells::b(boss::kBossesDefeated), 1);
    // With the defeat at 200 the token is due at 281, give or take 2, inside the run of 290
    // frames.
    EXPECT_NEAR(gl().token_on - gl().destroy_on, 1 + 48 + 32, 2);
    EXPECT_EQ(gl().second_on, 0);
}

TEST_F(GuardianRunTest, WithAParameterTheSecondFormComesOnceTheAttacksAreGone) {
    gl().parameter = 1;
    gl().destroy_on = 200;
    // The attack count is held at 1 from frame 100 to 300, across the defeat at 200. A second form
    // that did not wait would appear long before 298, the earliest frame accepted below.
    gl().attacks_gone_on = 300;
    gl().attacks_on = 100;
    test_program().arm = arm;
    run_fresh(320);
    EXPECT_EQ(cells::b(boss::kBossesDefeated), 0) << "the stage goes on with the second form";
    EXPECT_EQ(gl().token_on, 0);
    EXPECT_NEAR(gl().second_on, 300, 2);
}

}  // namespace
}  // namespace morevant::test
