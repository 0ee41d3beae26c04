// The attached guard (type 30) in slot 51, its fragments (type 32) and the
// burst piece (type 31) in runs of the program: the guard's place by the
// player's pose and facing, its class, flags and hit points from the tables;
// its break-up at form 0 or when destroyed into fragments 0, 1, 2 with sound
// 0x2F and its slot cleared; the fragments' 189 frames, the piece's 63 and
// the attack-pool count it gives back.
#include <gtest/gtest.h>

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/prizes/attached_guard.h"
#include "games/morevant/program/prizes/form_tokens.h"
#include "games/morevant/program/prizes/pickups.h"
#include "games/morevant/tests/prizes/prize_fixture.h"

namespace morevant::test {
namespace {

// The tests read the guard back from this slot, so the arming must put it here.
constexpr int kGuardSlot = 51;
constexpr uint8_t kPose = 2;

// Pose 2: offset (+16, -8), class 5, flags 0x01 | layer row 0's 0x02; hit
// points 3 (variant 0) and 9 (variant 1); fragment scripts 0, 2, 4.
void guard_rom() {
    // The offsets take four bytes a pose, an x word and then a y word, while classes and flags
    // take one byte a pose. Hit points go by variant and fragment scripts by fragment number.
    prize_rom();
    rom_words(0, kGuardOffsetX + 4 * kPose, {16, static_cast<uint16_t>(-8)});
    rom_bytes(0, kGuardClasses + kPose, {5});
    rom_bytes(0, kGuardPoseFlags + kPose, {0x01});
    rom_bytes(0, kGuardLayerFlags, {0x02});
    rom_bytes(0, kGuardHitPoints, {3, 9});
    rom_bytes(0, kFragmentScripts, {0, 2, 4});
}

// keep is the number of object slots left free for the run. It limits the break-up: with 1 left,
// only one fragment can be made.
struct Arm {
    uint8_t form = 1, facing = 0, variant = 0;
    int keep = 31;
};
// The arming lambda captures nothing and reads the case's settings from here, so a test has to set
// them before it calls run(). The static outlives a test, which is why SetUp puts the defaults
// back.
Arm& arm_of_run() {
    static Arm a;
    return a;
}

class GuardRunTest : public PrizeRunTest {
protected:
    void SetUp() override {
        PrizeRunTest::SetUp();
        arm_of_run() = {};
        first_object().type = kSparkleType;  // a short life in slot 19
        // The companion type is set to 30 beforehand so that the break-up test can see it fall to
        // 0.
        arm_more() = [] {
            const Arm& a = arm_of_run();
            cells::b(kFormByte) = a.form;
            cells::b(kPlayerFacing) = a.facing;
            cells::b(kPlayerPose) = kPose;
            cells::set_w(kPlayerX, 0x0300);
            cells::set_w(kPlayerY, 0x0100);
            cells::b(kTakenCompanionType) = 30;
            put_object(kGuardSlot, kObjFirstStart, kAttachedGuardType);
            obj::at(obj::slot(kGuardSlot), obj::kParameter) = a.variant;
            take_free_slots(a.keep);
        };
        // Slot 0 stays where the arming put it.
        prize_run().touch_from = -1;
        prize_run().touch_to = -1;
        // Each frame adds one sample after each_frame has run, so frame f is at index f - 1 and
        // already shows what each_frame changed in that frame. This work has to keep calling the
        // watch and each_frame itself, or the sound, life and timed checks would have nothing to
        // go on.
        test_program().frame_work = [] {
            watch().frame();
            if (prize_run().each_frame != nullptr) prize_run().each_frame(frames_run() + 1);
            guard_seen().push_back({obj::at(obj::slot(kGuardSlot), obj::kState),
                                    obj::at_w(obj::slot(kGuardSlot), obj::kX), obj::at_w(obj::slot(kGuardSlot), obj::kY)});
        };
        guard_seen().clear();
    }
    struct Seen {
        uint8_t state;
        uint16_t x, y;
    };
    // The samples pile up across runs. They must be cleared before each run, or the indexes would
    // point into an earlier one.
    static std::vector<Seen>& guard_seen() {
        static std::vector<Seen> s;
        return s;
    }
};

TEST_F(GuardRunTest, TheGuardRidesBesideThePlayerByPoseAndFacing) {
    struct Case {
        uint8_t facing, variant;
        uint16_t x;
        uint8_t hit_points;
    } const cases[] = {{0, 0, 0x0310, 3}, {1, 1, 0x02F0, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.facing});
        // Frame numbers, watch and samples all start again for each case, since the checks count
        // from the first frame of the run.
        frames_run() = 0;
        watch() = {};
        guard_seen().clear();
        arm_of_run().facing = c.facing;
        arm_of_run().variant = c.variant;
        run(6, guard_rom);
        const uint32_t g = obj::slot(kGuardSlot);
        // Index 4 is frame 5, with the guard settled. The x offset changes sign with the facing:
        // 0x0300 + 16 = 0x0310, or 0x0300 - 16 = 0x02F0.
        EXPECT_EQ(guard_seen()[4].x, c.x);
        EXPECT_EQ(guard_seen()[4].y, 0x00F8) << "the y offset alike both ways";
        EXPECT_EQ(obj::at(g, 0x3C), 5);
        // The pose's 0x01 and the layer row's 0x02 are joined, giving 0x03 in the low three bits;
        // the mask leaves the other flags out.
        EXPECT_EQ(obj::at(g, obj::kDrawFlags) & 0x07, 0x03);
        EXPECT_EQ(obj::at(g, obj::kFacing), c.facing);
        EXPECT_EQ(obj::at(g, obj::kHitPoints), c.hit_points);
        EXPECT_EQ(obj::at_w(g, obj::kScriptTableLo), c.variant != 0 ? 0x2160 : 0x207C);
    }
}

TEST_F(GuardRunTest, AtFormZeroOrDestroyedItBreaksIntoFragmentsZeroOneTwo) {
    // The last case leaves a single free slot: one fragment appears, and the guard still goes,
    // with its sound and its cleared slot.
    struct Case {
        bool destroyed;
        int keep;
        size_t fragments;
    } const cases[] = {{false, 31, 3}, {true, 31, 3}, {false, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.destroyed} * 100 + c.keep);
        frames_run() = 0;
        watch() = {};
        guard_seen().clear();
        arm_of_run().keep = c.keep;
        static bool destroyed;
        // Assigned on every pass because the static's initialiser runs only once, and the
        // captureless lambda below can read nothing local to the loop.
        destroyed = c.destroyed;
        prize_run().each_frame = [](int f) {
            if (f != 10) return;
            if (destroyed)
                obj::at(obj::slot(kGuardSlot), obj::kState) = kEndState;
            else
                cells::b(kFormByte) = 0;
        };
        // The guard breaks in frame 11 and its fragments last 189 frames, to about frame 200, so
        // 220 frames let every fragment finish and its length be measured.
        run(220, guard_rom);
        EXPECT_NE(guard_seen()[9].state, 0);
        EXPECT_EQ(guard_seen()[10].state, 0) << "broken in the next pass, its slot cleared";
        EXPECT_EQ(watch().frames_of(kGuardBreakSound), std::vector<int>{10});
        EXPECT_EQ(cells::b(kTakenCompanionType), 0);
        std::vector<Life> fragments = watch().of_type(kGuardFragmentType);
        ASSERT_EQ(fragments.size(), c.fragments);
        for (size_t i = 0; i < fragments.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(fragments[i].parameter, i) << "numbered in creation order";
            EXPECT_EQ(fragments[i].ended - fragments[i].started, kGuardFragmentFrames);
        }
    }
}

TEST_F(GuardRunTest, AtFormZeroFromTheStartTheGuardBreaksBeforeItMoves) {
    arm_of_run().form = 0;
    // Four frames are enough, as the watch also counts fragments that are still flying when the
    // run stops.
    run(4, guard_rom);
    EXPECT_EQ(guard_seen()[0].state, 0);
    EXPECT_EQ(guard_seen()[0].x, 0) << "never placed";
    EXPECT_EQ(watch().of_type(kGuardFragmentType).size(), 3u);
}

TEST_F(GuardRunTest, ABurstPieceFlies63FramesAndGivesItsPoolSlotBack) {
    // Replaces the fixture's arming, so this run has no guard, only a piece in slot 11.
    arm_more() = [] {
        put_object(11, kObjFirstStart, kBurstPieceType);
        obj::at(obj::slot(11), 0x3D) = 4;
        cells::b(kAttackPoolFree) = 7;
    };
    static int ended = -1;
    ended = -1;
    prize_run().each_frame = [](int f) {
        // Keeps only the first frame in which the slot is found empty; later empty frames don't
        // move it.
        if (ended < 0 && obj::at(obj::slot(11), obj::kState) == 0) ended = f;
    };
    run(70, guard_rom);
    EXPECT_EQ(ended, 1 + kBurstPieceFrames) << "started in the first pass, 63 frames of flight";
    // The run goes on for six frames after the piece ends at frame 64, so 8 also shows that the
    // count is given back once.
    EXPECT_EQ(cells::b(kAttackPoolFree), 8);
}

}  // namespace
}  // namespace morevant::test
