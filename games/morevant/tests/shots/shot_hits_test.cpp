// A plain shot against a target that takes damage from group A hitters, in
// runs of the object pass: the hit routines consume the shot and its common
// end routine shows the ending the hit left in its +0x0F.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/tests/shots/shots_fixture.h"

namespace morevant::test {
namespace {

constexpr uint8_t kTarget = 0x40;
constexpr int kTargetSlot = 19;

void target_start() {
    obj::f(obj::kRunFlags) |= 0x80;
    for (;;) object_task_wait(0, 0);
}
void target_dying() {
    note("target dying");
    for (;;) object_task_wait(0, 0);
}

class ShotHitsTest : public ShotRunTest {
protected:
    void SetUp() override {
        ShotRunTest::SetUp();
        test_program().types[kTarget] = {target_start, target_dying, xr_obj_hit_test_take_damage};
        trace_slot(1);
    }
};

TEST_F(ShotHitsTest, AShotStoppedByAHitBurstsAndOneThatUsedUpItsTargetVanishes) {
    struct Case {
        uint8_t target_points, damage;
        int sound;  // the shot's ending sound, 0 for none
        uint8_t points_after;
        bool fatal;
    } const cases[] = {{3, 1, 0x38, 2, false}, {1, 1, 0x38, 0, false}, {1, 2, 0, 0, true}};
    static const Case* current;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target_points * 10 + c.damage);
        current = &c;
        next_run();
        static int hit_frame;
        hit_frame = 0;
        shot_run().setup = [] {
            rom_bytes(0, 0xA561 + 0x4B, {0x00, 0x04, 0x00});       // 4 pixels a frame
            rom_bytes(0, kHitSizes + 2 * kTarget, {8, 8});          // the target's box
            const uint32_t shot = start_in_second_list(1, 0x40, 0x60);
            obj::at(shot, obj::kHitPoints) = current->damage;
            const uint32_t target = obj::slot(kTargetSlot);
            obj::at(target, obj::kState) = 12;
            obj::at(target, obj::kType) = kTarget;
            obj::at(target, obj::kHitPoints) = current->target_points;
            obj::set_at_w(target, obj::kX, 0x80);
            obj::set_at_w(target, obj::kY, 0x60);
        };
        shot_run().before_pass = [](int frame) {
            if (hit_frame == 0 && state_of(obj::slot(1)) == kEndState) hit_frame = frame - 1;
        };
        run(30);
        // From x 0x40 at 4 a frame the shot is within 8 of 0x80 in frame 16
        // (x 0x7C): the target's handler finds it there; a damage above the
        // points left is fatal (the target in its hit state, the shot told to
        // vanish), one equal to them leaves the target at 0.
        EXPECT_EQ(hit_frame, 16);
        EXPECT_EQ(obj::at(obj::slot(kTargetSlot), obj::kHitPoints), c.points_after);
        const bool dying = std::find(task_log().begin(), task_log().end(), "target dying") != task_log().end();
        EXPECT_EQ(dying, c.fatal);
        const std::vector<int> ending = c.sound != 0 ? std::vector<int>{hit_frame + 1} : std::vector<int>{};
        EXPECT_EQ(heard(0x38), ending);
        EXPECT_TRUE(heard(0x69).empty()) << "no wall";
        EXPECT_EQ(shot_run().freed_in, hit_frame + 1 + (c.sound != 0 ? 9 : 0));
        EXPECT_EQ(second_list_top(), 18);
    }
}

}  // namespace
}  // namespace morevant::test
