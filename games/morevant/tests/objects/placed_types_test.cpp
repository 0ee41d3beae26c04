// Object types 36 and 180-183: the placed object's behaviour by its
// parameter (none for 1-5 and 16 on), its release
// once the camera reaches 0x880; the generator's limit, its cycle of five
// children with at most one second-chain pick, their parameters and places;
// the demo walker's walk and signal, the flyer alone or with its part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/placed_types.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/support/routine_log.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

// Each child takes two calls: ready() steps a chain and leaves the pick in +0x33, then spawn()
// places the child by that pick. The chain positions live in the generator's own record, so D has
// to stay on slot 30 between the calls.
class GeneratorTest : public RuntimeTest {
protected:
    // The generator in slot 30 as its start leaves it; the chain table at
    // $00:9000 (successor of 8 is 12, of 12 is 8; of 10 is 14, of 14 is 10);
    // child offsets: 0x40 a step of the pick; limits of 3 for every row.
    void SetUp() override {
        // Comes first because it clears the emulated memory, which would wipe the tables written
        // below.
        RuntimeTest::SetUp();
        cells::set_w(0x003D, 0x9000);
        rom_words(0, 0x9000 + 8, {12, 14, 8, 0, 10});
        rom_bytes(0, kGeneratorLimits, {3, 3, 3, 3});
        // The pick is a byte offset into this table of words: pick 8 reads 0x20 * 8 = 0x100, which
        // puts the child at x 0x500 with the camera at 0x400.
        for (uint32_t i = 0; i < 0x14; i += 2) rom_word(0, kGeneratorOffsets + i, 0x20 * i);  // up to $DA89
        // Slot 30 stays on the free list although the generator uses it. Allocation starts at slot
        // 19, so ten children take 19-28; a twelfth allocation would hand out the generator's own
        // slot.
        xr_init_object_slots();
        use_slot(30);
        obj::f(0x2D) = 8;
        obj::f(0x2E) = 10;
        obj::f(0x30) = 0;
        obj::f(0x31) = 1;
        obj::f(0x34) = 0;
        cells::set_w(0x15DD, 0x400);
    }
    // A = 0 means a child may be made. Such a call has already stepped a chain, so call it once
    // per child.
    static bool ready() {
        xr_obj_generator_ready();
        return *reg_a.w == 0;
    }
    static uint32_t spawn() {
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
        *reg_x.w = slot;
        xr_obj_generator_spawn();
        return slot;
    }
};

TEST_F(GeneratorTest, NoMoreChildrenAliveThanTheLimitAllows) {
    // The limit itself refuses: with a limit of 3, three alive leave no room and two alive leave
    // room for one.
    cells::b(kGeneratedLive) = 3;
    EXPECT_FALSE(ready());
    EXPECT_EQ(obj::f(0x2D), 8) << "nothing stepped";
    cells::b(kGeneratedLive) = 2;
    EXPECT_TRUE(ready());
}

TEST_F(GeneratorTest, FiveChildrenACycleTheirParametersAndPlaces) {
    std::vector<uint8_t> parameters;
    int second_chain = 0;
    for (int child = 0; child < 10; ++child) {
        const uint8_t a = obj::f(0x2D), b = obj::f(0x2E);
        ASSERT_TRUE(ready());
        // A changed +0x2E marks a pick from the second chain. If it did not change, +0x2D must
        // have, so no granted call leaves both chains where they were.
        second_chain += obj::f(0x2E) != b ? 1 : 0;
        if (obj::f(0x2E) == b) { EXPECT_NE(obj::f(0x2D), a) << "the first chain stepped"; }
        const uint8_t pick = obj::f(0x33);
        const uint32_t s = spawn();
        parameters.push_back(obj::at(s, obj::kParameter));
        EXPECT_EQ(obj::at(s, obj::kType), kGeneratedType);
        EXPECT_EQ(obj::at(s, obj::kState), kObjFirstStart);
        const uint16_t want = static_cast<uint16_t>((0x20 * pick + 0x400) & 0xFFF0);
        const uint16_t x = obj::at_w(s, obj::kX);
        // The second place is accepted because a child whose x would equal the last child's is
        // moved to 0x510, and the test does not track which picks meet that case.
        EXPECT_TRUE(x == want || x == 0x400 + 0x110) << child;
        EXPECT_EQ(cells::w(kLastGeneratedX), x);
        EXPECT_EQ(obj::at_w(s, obj::kY), 0);
        // Zeroed after each child so that the limit of 3 cannot refuse one of the ten.
        cells::b(kGeneratedLive) = 0;
    }
    EXPECT_EQ(parameters, (std::vector<uint8_t>{0, 0, 0x80, 1, 0x80, 0, 0, 0x80, 1, 0x80}));
    EXPECT_LE(second_chain, 1) << "the first cycle allows none (+0x31 = 1 at start), the second one";
    // Ten children are two whole cycles of five, so the position in the cycle is back at 0.
    EXPECT_EQ(obj::f(0x30), 0);
}

TEST_F(GeneratorTest, AChildAtTheLastChildsXGoes0x110RightOfTheCamera) {
    obj::f(0x30) = 0;
    ASSERT_TRUE(ready());
    const uint16_t x = static_cast<uint16_t>((0x20 * obj::f(0x33) + 0x400) & 0xFFF0);
    // Forces the clash: the last x is set to just where this pick would go. The table's offsets
    // are multiples of 0x40 and 0x110 is not, so 0x510 can only come from the fallback.
    cells::set_w(kLastGeneratedX, x);
    const uint32_t s = spawn();
    EXPECT_EQ(obj::at_w(s, obj::kX), 0x510);
}

// ---- Runs through the pass ----

class PlacedRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        routine_log_clear();
        routine_log_keep(true);
        test_program().bodies[0] = pass_every_frame;
    }
    void TearDown() override {
        routine_log_keep(false);
        routine_log_clear();
        TaskRunTest::TearDown();
    }
};

// The arm lambdas capture nothing, so a case's parameter reaches them through this global, which
// must be set before the run.
uint8_t g_parameter = 0;
// Called first after the slots are reset, it gets slot 19, the slot the tests then read. It leaves
// x and y for the caller to set.
uint32_t placed(uint8_t type, uint8_t parameter) {
    uint16_t slot = 0;
    xr_alloc_object_slot(slot);
    obj::at(slot, obj::kType) = type;
    obj::at(slot, obj::kState) = kObjFirstStart;
    obj::at(slot, obj::kParameter) = parameter;
    return slot;
}

TEST_F(PlacedRunTest, APlacedObjectRunsTheBehaviourOfItsParameter) {
    struct Case {
        uint8_t parameter;
        std::vector<std::string> log;
        uint8_t state_after;
    } const cases[] = {{3, {}, kObjRunning},
                       // The point-list spawner: at its first point, waiting to be in view.
                       {0x80 | 15, {}, kObjSleeping},
                       {15, {}, kObjSleeping},
                       {16, {}, kObjRunning}};
    for (const Case& c : cases) {
        // The routine log and the frame count carry over between cases of one test, so both are
        // reset before each run.
        routine_log_clear();
        frames_run() = 0;
        g_parameter = c.parameter;
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            xr_init_object_slots();
            placed(kPlacedType, g_parameter);
        };
        run(1);
        EXPECT_EQ(routine_log(), c.log) << int{c.parameter};
        EXPECT_EQ(obj::at(obj::slot(19), obj::kState), c.state_after) << int{c.parameter};
    }
}

TEST_F(PlacedRunTest, APlacedObjectIsReleasedOnceTheCameraReaches0x880) {
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        placed(kPlacedType, 2);
        cells::set_w(0x15DD, 0x87F);
    };
    test_program().frame_work = [] {
        obj::at(obj::slot(19), obj::kRunFlags) |= 0x80;  // its per-frame routine on
        note("state " + std::to_string(obj::at(obj::slot(19), obj::kState)));
        // The frame count is still 0 in the first frame's work, so the camera moves at the end of
        // the third frame. Entry 2 of the log is the second frame's state, still with the camera
        // at 0x87F.
        if (frames_run() == 2) cells::set_w(0x15DD, 0x880);
    };
    run(5);
    EXPECT_EQ(task_log()[2], "state 8") << "below 0x880 it stays";
    EXPECT_EQ(obj::at(obj::slot(19), obj::kState), 0) << "released";
}

TEST_F(PlacedRunTest, TheWalkerWithParameterTwoWalks80PixelsAndSignals) {
    // Parameter 2 runs first and leaves the signal at 1, so the 0 expected of the second case also
    // relies on the run starting with that cell clear.
    for (const uint8_t parameter : {2, 0}) {
        frames_run() = 0;
        g_parameter = parameter;
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            xr_init_object_slots();
            const uint32_t s = placed(180, g_parameter);
            obj::set_at_w(s, obj::kX, 0x40);
        };
        run(152 + 40 + 10);
        EXPECT_EQ(obj::at_w(obj::slot(19), obj::kX), parameter == 2 ? 0x40 + 80 : 0x40) << int{parameter};
        EXPECT_EQ(cells::b(kWalkerSignal), parameter == 2 ? 1 : 0) << int{parameter};
    }
}

TEST_F(PlacedRunTest, TheFlyerTakesItsPartWhenASlotIsFreeAndFliesAloneOtherwise) {
    for (const bool room : {true, false}) {
        frames_run() = 0;
        static bool s_room = false;
        s_room = room;
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            xr_init_object_slots();
            const uint32_t s = placed(182, 0);
            obj::set_at_w(s, obj::kY, 0x80);
            if (!s_room) {
                uint16_t slot = 0;
                // The flyer already holds one of the 31 general slots; taking the other 30 leaves
                // none for its part.
                for (int i = 0; i < 30; ++i) xr_alloc_object_slot(slot);
            }
        };
        run(130);
        const uint32_t flyer = obj::slot(19);
        EXPECT_GT(obj::at_w(flyer, obj::kX), 0) << "moving after its 120 frames";
        if (room) {
            const uint32_t part = obj::slot(20);
            // The flyer keeps its part's slot address in the word at +0x2D, and 0 there means it
            // flies alone.
            EXPECT_EQ(obj::at_w(flyer, 0x2D), part);
            EXPECT_EQ(obj::at(part, obj::kType), 183);
            EXPECT_EQ(obj::at_w(part, obj::kX), obj::at_w(flyer, obj::kX)) << "the part follows";
            EXPECT_EQ(obj::at_w(part, obj::kY), obj::at_w(flyer, obj::kY));
        } else {
            EXPECT_EQ(obj::at_w(flyer, 0x2D), 0) << "no part";
        }
    }
}

}  // namespace
}  // namespace morevant::test
