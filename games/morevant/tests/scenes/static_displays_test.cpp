// Object types 0x95, 0x98, 0x99 and 0x9A: the timed display's place, delay
// and animation by its parameter (one-shot below 8, fixed from 8), the
// stationary target's start and its release once scrolled past off screen,
// the follower's y from $00CE (8-bit, wrapping) and its vibration request,
// the marker's start and its removal past the left edge limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/scenes/static_displays.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

class StaticDisplayRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        test_program().bodies[0] = pass_every_frame;
    }
};

// The displays' ROM: x low bytes 0x10 + 0x20 n; one-shot delays 5 + n;
// fixed delays (from $D30A + parameter) 7 for parameter 8, 9 for 9; the
// fixed animations' words $2140 + parameter.
void display_rom() {
    for (uint32_t n = 0; n < 8; ++n) rom_byte(0, kDisplayX + n, static_cast<uint8_t>(0x10 + 0x20 * n));
    for (uint32_t n = 0; n < 8; ++n) rom_byte(0, kDisplayOneShotDelay + n, static_cast<uint8_t>(5 + n));
    rom_byte(0, kDisplayFixedDelay + 8, 7);  // = $D312, the one-shot delay of 1 as well
    rom_byte(0, kDisplayFixedDelay + 9, 9);
    for (uint32_t p = 8; p < 10; ++p) rom_word(0, kDisplayFixedAnimation + 2 * p, 0x2140 + p);
}

struct Seen {
    int started = -1;       // frame in whose pass the object started
    int script_frame = -1;  // frame in which the script table was first set
    uint16_t table = 0;
    int ended = -1;
};
Seen& seen() {
    static Seen s;
    return s;
}
uint8_t g_parameter = 0;

TEST_F(StaticDisplayRunTest, TheTimedDisplayTakesItsPlaceDelayAndAnimationByParameter) {
    struct Case {
        uint8_t parameter;
        uint16_t x, y;     // after its start: low bytes from the table, high ones kept
        int delay;         // frames from its start to its animation
        uint16_t table;    // the animation's table
        bool ends;         // after the one-shot animation
    } const cases[] = {{1, 0x0530, 0x0278, 7, 0x2000, true},  // its delay byte is parameter 8's
                       {7, 0x05F0, 0x0278, 12, 0x2000, true},
                       {8, 0x0510, 0x0278, 7, 0x2148, false},
                       {9, 0x0530, 0x0278, 9, 0x2149, false}};
    for (const Case& c : cases) {
        frames_run() = 0;
        seen() = {};
        g_parameter = c.parameter;
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            xr_init_object_slots();
            start_object(kTimedDisplayType, g_parameter, 0x05FF, 0x02FF);
        };
        test_program().frame_work = [] {
            const uint32_t s = obj::slot(19);
            const uint16_t table = obj::at_w(s, obj::kScriptTableLo);
            if (seen().started < 0 && obj::at(s, obj::kState) != kObjFirstStart && obj::at(s, obj::kState) != 0) seen().started = frames_run();
            if (seen().script_frame < 0 && table != 0) {
                seen().script_frame = frames_run();
                seen().table = table;
                obj::at(s, obj::kTimer) = 0x72;  // two ticks from the frame the display waits for
            }
            if (seen().ended < 0 && obj::at(s, obj::kState) == 0) seen().ended = frames_run();
        };
        run(40, display_rom);
        const uint32_t s = obj::slot(19);
        EXPECT_EQ(seen().table, c.table) << int{c.parameter};
        EXPECT_EQ(seen().script_frame - seen().started, c.delay) << int{c.parameter};
        if (c.ends) {
            EXPECT_EQ(seen().ended - seen().started, c.delay + 2) << int{c.parameter};
        } else {
            EXPECT_EQ(seen().ended, -1) << int{c.parameter};
            EXPECT_EQ(obj::at_w(s, obj::kX), c.x) << int{c.parameter};
            EXPECT_EQ(obj::at_w(s, obj::kY), c.y) << int{c.parameter};
        }
    }
}

TEST_F(StaticDisplayRunTest, TheFollowersYIsTheLevelLess0xDCInItsLowByte) {
    struct Case {
        uint8_t level;
        uint16_t y;
    } const cases[] = {{0x10, 0x0134}, {0xDC, 0x0100}, {0xFF, 0x0123}};
    for (const Case& c : cases) {
        frames_run() = 0;
        g_parameter = c.level;
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            xr_init_object_slots();
            cells::b(kFollowedLevel) = g_parameter;
            start_object(kLevelFollowerType, 0, 0x40, 0x0199);
        };
        test_program().frame_work = [] {
            if (frames_run() == 0) seen().table = static_cast<uint16_t>(video.rumble_queue);
        };
        run(4);
        const uint32_t s = obj::slot(19);
        EXPECT_EQ(obj::at_w(s, obj::kY), c.y) << int{c.level};
        EXPECT_EQ(obj::at_w(s, obj::kScriptTableLo), 0x21CE);
        EXPECT_EQ(seen().table, 0x1A) << "the vibration asked once at its start";
        EXPECT_NE(obj::at(s, obj::kState), 0) << "it never ends by itself";
    }
}

TEST_F(StaticDisplayRunTest, TheMarkerStartsItsFrameAndGoesOnlyOnceTheLeftEdgeLimitPassesIt) {
    seen() = {};
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        cells::set_w(kLeftEdgeLimit, 0x0100);
        start_object(kMarkerType, 3, 0x0100, 0x80);
    };
    test_program().frame_work = [] {
        const uint32_t s = obj::slot(19);
        if (frames_run() == 1) {
            note("x " + std::to_string(obj::at_w(s, obj::kX)) + " box " + std::to_string(obj::at(s, obj::kBoxClass)) +
                 " draw " + std::to_string(obj::at(s, obj::kDrawFlags)) + " run " +
                 std::to_string(obj::at(s, obj::kRunFlags)) + " frame " + std::to_string(obj::at(s, obj::kScriptIndex)) +
                 " table " + std::to_string(obj::at_w(s, obj::kScriptTableLo)));
        }
        if (frames_run() == 5) cells::set_w(kLeftEdgeLimit, 0x0110);  // at its x: not yet
        if (frames_run() == 8) cells::set_w(kLeftEdgeLimit, 0x0111);
        if (seen().ended < 0 && obj::at(s, obj::kState) == 0) seen().ended = frames_run();
    };
    run(12);
    std::vector<std::string> starts;
    for (const std::string& t : task_log())
        if (t.rfind("x ", 0) == 0) starts.push_back(t);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], "x 272 box 56 draw 15 run 48 frame 6 table 8702");
    EXPECT_EQ(seen().ended, 9) << "in the first pass after the limit passed 0x110";
}

class StillTargetTest : public RuntimeTest {};

TEST_F(StillTargetTest, ItIsReleasedOnlyOffScreenOnceTheScrollReachesIt) {
    struct Case {
        uint8_t run_flags;
        uint16_t scroll;
        bool released;
    } const cases[] = {{0x80, 0x0200, true}, {0x80, 0x0201, true}, {0x80, 0x01FF, false}, {0xC0, 0x0300, false}};
    for (const Case& c : cases) {
        fresh();
        xr_init_object_slots();
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
        obj::at(slot, obj::kType) = kStillTargetType;
        obj::at(slot, obj::kState) = kObjRunning;
        obj::at(slot, obj::kRunFlags) = c.run_flags;
        obj::set_at_w(slot, obj::kX, 0x0200);
        cells::set_w(0x15DD, c.scroll);
        *reg_d = slot;
        xr_obj_release_if_scrolled_past();
        EXPECT_EQ(obj::at(slot, obj::kState) == 0, c.released) << c.scroll << " " << int{c.run_flags};
    }
}

TEST_F(StaticDisplayRunTest, TheStillTargetStartsWithFiveHitPointsItsHookOnAndBit6Clear) {
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        start_object(kStillTargetType, 0, 0x0400, 0x80);
        cells::set_w(0x15DD, 0x0100);
    };
    run(3);
    const uint32_t s = obj::slot(19);
    EXPECT_EQ(obj::at(s, obj::kHitPoints), 5);
    EXPECT_EQ(obj::at(s, obj::kRunFlags) & 0xC0, 0x80);
    EXPECT_EQ(obj::at_w(s, obj::kScriptTableLo), 0x2204);
    EXPECT_NE(obj::at(s, obj::kState), 0);
}

}  // namespace
}  // namespace morevant::test
