// The rotating-layer boss's objects through the object pass: the satellites
// made by the boss (the core first, so that the boss can always be beaten),
// placed on the ring from the rotation angle, all gone once the core is
// destroyed; the burst shots on their routes, a shot of the fourth route
// not kept.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/rotor/rotor_parts.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

// Holds both the plan and the record of one run: core_down_on and shot are set from outside, and
// look() fills in the rest. Frames count from 1, so 0 can mean "not asked for" in a plan field and
// "not seen yet" in a result.
struct RotorLook {
    int frame = 0;
    int core_down_on = 0;
    size_t satellites_before = 0;
    int all_gone_on = 0;
    uint32_t shot = 0;
    int shot_gone_on = 0;
};
RotorLook& rl() {
    static RotorLook l;
    return l;
}

size_t satellites() {
    return slots_of_type(kRingPieceType).size() + slots_of_type(kRotorCoreType).size() +
           slots_of_type(kOuterPieceType).size();
}

// Runs once a frame through the hook set in SetUp(). The satellites are counted before the core's
// state is overwritten, so the count belongs to the intact ring, and the watch for an empty ring
// starts a frame later. Results keep the first frame that matched.
void look() {
    RotorLook& l = rl();
    ++l.frame;
    if (l.core_down_on != 0 && l.frame == l.core_down_on) {
        l.satellites_before = satellites();
        for (uint32_t s : slots_of_type(kRotorCoreType)) obj::at(s, obj::kState) = 0x8C;
    }
    if (l.core_down_on != 0 && l.frame > l.core_down_on && l.all_gone_on == 0 && satellites() == 0)
        l.all_gone_on = l.frame;
    if (l.shot != 0 && l.shot_gone_on == 0 && obj::at(l.shot, obj::kState) == 0) l.shot_gone_on = l.frame;
}

class RotorPartsRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        // The record is a static that outlives a test, so without this reset the next test would
        // start with old frame numbers.
        rl() = RotorLook{};
        each_frame() = look;
    }
    // The boss takes its slot before the list is drained, so the argument is the number of entries
    // left for the satellites alone.
    static void arm(int free) {
        stage_start();
        boss::clear_work_block();
        cells::set_w(kRotorCentreX, 0x1C00);
        cells::set_w(kRotorCentreY, 0x0280);
        cells::b(kRotorAngle) = 0x40;
        rom_byte(3, 0xF126 + 4 * kRotorCoreType, 3);
        uint16_t boss_slot = 0;
        xr_alloc_object_slot(boss_slot);
        while (free_entries() > free) {
            uint16_t s = 0;
            xr_alloc_object_slot(s);
        }
        *reg_d = boss_slot;
        xr_rotor_spawn_satellites();
    }
};

TEST_F(RotorPartsRunTest, TheCoreIsMadeFirstAndTheRingPiecesWhileSlotsLast) {
    struct Case {
        int free;
        size_t cores, pieces, outer;
    };
    // The 31 general entries less the boss's own leave room for all 13 satellites; 5 entries give
    // the core and four ring pieces, 1 the core alone.
    for (const Case c : {Case{31 - 1, 1, 11, 1}, Case{1, 1, 0, 0}, Case{5, 1, 4, 0}}) {
        static int g_free;
        // The arming lambda captures nothing, so the case's value reaches it through a static.
        g_free = c.free;
        test_program().arm = [] { arm(g_free); };
        run_fresh(3);
        EXPECT_EQ(slots_of_type(kRotorCoreType).size(), c.cores) << c.free;
        EXPECT_EQ(slots_of_type(kRingPieceType).size(), c.pieces) << c.free;
        EXPECT_EQ(slots_of_type(kOuterPieceType).size(), c.outer) << c.free;
    }
}

TEST_F(RotorPartsRunTest, TheRingFollowsTheAngleAndGoesWithTheCore) {
    rl().core_down_on = 5;
    test_program().arm = [] { arm(30); };
    run_fresh(10);
    EXPECT_EQ(rl().satellites_before, 13u);
    EXPECT_EQ(cells::b(kCoreDestroyed), 1);
    EXPECT_NE(rl().all_gone_on, 0) << "every satellite deleted itself";
}

TEST_F(RotorPartsRunTest, ThePlacesOnTheRingComeFromTheAngle) {
    test_program().arm = [] { arm(30); };
    run_fresh(3);
    // Angle 0x40: (0x40 + 0x40 - offset) >> 3; the ring pieces' offsets
    // 112 + 16 n, the core's 0x20.
    for (uint32_t s : slots_of_type(kRingPieceType)) {
        // Both casts keep the angle in eight bits: parameter 2 gives offset 144, 0x80 - 144 wraps
        // to 240, and 240 >> 3 is direction 30.
        const uint8_t offset = static_cast<uint8_t>((obj::at(s, obj::kParameter) << 4) + 112);
        EXPECT_EQ(obj::at(s, obj::kDirection), static_cast<uint8_t>(0x80 - offset) >> 3);
    }
    for (uint32_t s : slots_of_type(kRotorCoreType)) EXPECT_EQ(obj::at(s, obj::kDirection), (0x80 - 0x20) >> 3);
}

TEST_F(RotorPartsRunTest, AShotOfTheFourthRouteIsNotKeptAndAFallingOneGoesBelowTheView) {
    struct Case {
        uint8_t parameter;
        int gone_by;
    };
    // The falling shot starts at height 0 and needs 0x100 / 4 = 64 frames to cover 256 pixels,
    // with 4 frames of slack.
    for (const Case c : {Case{24, 2}, Case{0, 0x100 / 4 + 4}}) {
        static uint8_t g_parameter;
        g_parameter = c.parameter;
        rl() = RotorLook{};
        test_program().arm = [] {
            stage_start();
            cells::set_w(0x15E1, 0);
            rom_byte(0, 0xB362 + 0x30, 4);  // motion 0x30: 4 pixels a frame down
            rom_byte(0, kRotorShotMotions + g_parameter, 0x30);
            rl().shot = place(kRotorShotType, g_parameter, 0x0100, 0x0000);
        };
        // The run goes one frame past the latest accepted frame, so a late end is told apart from
        // none.
        run_fresh(c.gone_by + 2);
        EXPECT_NE(rl().shot_gone_on, 0) << int(c.parameter);
        EXPECT_LE(rl().shot_gone_on, c.gone_by + 1) << int(c.parameter);
    }
}

}  // namespace
}  // namespace morevant::test
