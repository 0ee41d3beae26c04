// The start dispatcher and the fade programs in runs of the program: the
// program of each entry by its place (and none for the entries without one),
// the registers an entry starts with, the brightness fades frame by frame as
// the frame routine's end sees them (the display-control image equal to
// $02F2 after each interrupt, the frame swap), the colour fades' fixed
// colour steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/data/packed_data.h"
#include "games/morevant/program/events/stage0_events.h"
#include "games/morevant/program/events/stage_event_tasks.h"
#include "games/morevant/program/runtime/main_task.h"
#include "games/morevant/program/tasks/text_printer.h"
#include "games/morevant/program/runtime/task_entries.h"
#include "games/morevant/program/scenery/layer_ride.h"
#include "games/morevant/program/scenery/moving_scenery.h"
#include "games/morevant/program/scenery/scroll_events.h"
#include "games/morevant/program/scenery/window_effects.h"
#include "games/morevant/program/tasks/fades.h"
#include "games/morevant/program/stage_end/ending_object.h"
#include "games/morevant/tests/tasks/task_fixture.h"
#include "shell/platform/draw/draw.h"

namespace morevant::test {
namespace {

TEST(TaskEntries, EachEntryRunsItsProgram) {
    system_task_programs_reset();
    struct Row {
        int entry;
        TranslatedRoutine program;
    } const rows[] = {
        {0, xr_game_main_task},
        {4, xr_task_event_driver},
        {8, xr_task_fade_in},
        {12, xr_task_fade_out},
        {16, xr_stage0_event_task},
        {24, xr_text_printer_task},
        {28, xr_task_colour_fade_in},
        {32, xr_task_colour_fade_out},
        {48, xr_task_layer_ride},
        {52, xr_task_marker_show},
        {56, xr_task_layer_settle},
        {60, xr_task_box_cycle},
        {64, xr_task_group_cycle},
        {68, xr_task_window_sweep},
        {72, xr_task_scroll_follow},
        {76, xr_task_window_gate},
        {80, xr_task_angle_swing},
        {84, xr_task_camera_limits},
        {88, xr_task_scroll_gate_events},
        {92, xr_task_unpack_stage_block},
        {96, xr_task_flash_and_switch_bg},
        {100, xr_task_vertical_scroll_event},
        {104, xr_palette_rows_fade_task},
        {108, xr_task_colour_fade_in_keep},
        {112, xr_task_follow_vertical_scroll},
        {20, nullptr},
        {36, nullptr},
        {40, nullptr},
        {44, nullptr},
    };
    for (const Row& r : rows) EXPECT_EQ(system_task_programs()[r.entry / 4], r.program) << r.entry;
}

// Every place with a program holds a recorder: the entries without a
// program, those not a multiple of 4 and those past 112 run none of them and
// end their task.
std::vector<std::string>& ran() {
    static std::vector<std::string> r;
    return r;
}
template <int kPlace>
void recorder() {
    ran().push_back("place " + std::to_string(kPlace) + " A " + std::to_string(*reg_a.b) + " X " +
                    std::to_string(*reg_x.w) + " Y " + std::to_string(*reg_y.w) + " D " + std::to_string(*reg_d));
}

class TaskEntryRunTest : public TaskRunTest {};

TEST_F(TaskEntryRunTest, EntriesWithoutAProgramRunNoneAndEndTheirTask) {
    for (const int entry : {20, 36, 40, 44, 2, 113, 116, 200, 255}) {
        ran().clear();
        task_log().clear();
        frames_run() = 0;
        static int s_entry = 0;
        s_entry = entry;
        TestProgram& p = test_program();
        for (int place = 1; place < kTaskPrograms; ++place)
            if (place != 5 && place != 9 && place != 10 && place != 11) p.bodies[place] = recorder<0>;
        p.arm = [] { system_task_start(static_cast<uint32_t>(s_entry), 0, 48); };
        p.bodies[0] = [] {
            for (;;) system_task_wait(1, 1);
        };
        p.frame_work = [] { note("slot 2 state " + std::to_string(*system_task_slot(2))); };
        run(2);
        EXPECT_TRUE(ran().empty()) << entry;
        EXPECT_EQ(task_log(), (std::vector<std::string>{"slot 2 state 0", "F1", "slot 2 state 0", "F2", "back"}))
            << entry;
    }
}

// A program starts with A's low byte 0, X = 12, Y = its slot's offset, D = 0
// (entry 108 relies on them).
TEST_F(TaskEntryRunTest, AProgramStartsWithTheSchedulersRegisters) {
    ran().clear();
    test_program().bodies[27] = recorder<27>;
    test_program().bodies[1] = recorder<1>;
    test_program().arm = [] {
        *reg_a.w = 0x5555, *reg_x.w = 0x7777, *reg_d = 0x1234;
        system_task_start(108, 8, 144);
        system_task_start(4, 0, 72);
    };
    run(1);
    EXPECT_EQ(ran(), (std::vector<std::string>{"place 1 A 0 X 12 Y 72 D 0", "place 27 A 0 X 12 Y 144 D 0"}));
}

// What the frame routine's end saw each frame of a fade on slot 120.
struct FadeFrame {
    uint8_t control, image, swap, parameter, state;
};
std::vector<FadeFrame>& fade_frames() {
    static std::vector<FadeFrame> f;
    return f;
}
void fade_frame_end() {
    uint8_t* slot = system_task_slot(5);
    fade_frames().push_back({*wram7e(0x02F2), *ppu_reg(0x2100), static_cast<uint8_t>(psx_frame_swap_enabled()),
                             slot[kTaskParameter], slot[kTaskState]});
    test_frame_end();
}

struct Fade {
    uint8_t entry, parameter;
};
Fade g_fade;

void set_up_fade(Fade f, uint8_t control_before) {
    fade_frames().clear();
    frames_run() = 0;
    g_fade = f;
    static uint8_t s_before = 0;
    s_before = control_before;
    test_program().arm = [] {
        *wram7e(0x02F2) = s_before;
        system_task_start(g_fade.entry, g_fade.parameter, 120);
    };
    test_program().bodies[0] = [] {
        for (;;) system_task_wait(1, 1);
    };
    test_program().frame_end = fade_frame_end;
    psx_frame_swap_enable(1);
}

// Entry 8 with parameter 24: $02F2 = 0, then one step every 12 frames up to
// 15; the image $2100 equals $02F2 after each interrupt; the swap off until
// the first step, on after; the parameter reads 12; the task ends at 15.
TEST_F(TaskEntryRunTest, AFadeInStepsTheBrightnessEveryHalfItsParameterOfFrames) {
    struct Case {
        uint8_t parameter, period;
    } const cases[] = {{24, 12}, {9, 4}, {0, 1}, {1, 1}};
    for (const Case& c : cases) {
        set_up_fade({8, c.parameter}, 9);
        run(15 * c.period + 3);
        ASSERT_EQ(fade_frames().size(), static_cast<size_t>(15 * c.period + 3));
        for (size_t k = 1; k <= fade_frames().size(); ++k) {
            const FadeFrame& f = fade_frames()[k - 1];
            const int steps = std::min(15, static_cast<int>(k - 1) / c.period);
            EXPECT_EQ(f.control, steps) << "parameter " << int{c.parameter} << ", frame " << k;
            EXPECT_EQ(f.image, f.control) << "frame " << k;
            EXPECT_EQ(f.swap, steps == 0 ? 0 : 1) << "frame " << k;
            EXPECT_EQ(f.parameter, c.period);
            // Sleeping, or due (the countdown ran out in this interrupt), until
            // the last step ends the task.
            if (steps == 15)
                EXPECT_EQ(f.state, kTaskFree) << "frame " << k;
            else
                EXPECT_TRUE(f.state == kTaskSleeping || f.state == kTaskReady) << "frame " << k;
        }
    }
}

// A fade-out begins at 15 even when $02F2 is 15 already and counts all 15
// steps down; it leaves the swap as it was.
TEST_F(TaskEntryRunTest, AFadeOutCountsDownFromFifteen) {
    set_up_fade({12, 4}, 15);
    run(15 * 2 + 2);
    for (size_t k = 1; k <= fade_frames().size(); ++k) {
        const FadeFrame& f = fade_frames()[k - 1];
        const int steps = std::min(15, static_cast<int>(k - 1) / 2);
        EXPECT_EQ(f.control, 15 - steps) << "frame " << k;
        EXPECT_EQ(f.image, f.control);
        EXPECT_EQ(f.swap, 1);
    }
    EXPECT_EQ(fade_frames().back().state, kTaskFree);
}

// The colour fades: the fixed colour $67 = intensity | $E0 after each step,
// one step every (parameter / 2) frames; the colour maths set up ($61 = $80,
// $64 = 0, $65 = $9F unless kept) and the window mask $61 cleared at the end.
struct ColourFrame {
    uint8_t fixed, window, math, control;
};
std::vector<ColourFrame>& colour_frames() {
    static std::vector<ColourFrame> f;
    return f;
}
void colour_frame_end() {
    colour_frames().push_back({*direct_cell(0x67), *direct_cell(0x61), *direct_cell(0x65), *wram7e(0x02F2)});
    test_frame_end();
}

TEST_F(TaskEntryRunTest, TheColourFadesStepTheFixedColour) {
    struct Case {
        uint8_t entry;
        std::vector<uint8_t> fixed;  // after each frame
        uint8_t math;
    };
    std::vector<uint8_t> in = {0xFF, 0xFF, 0xFF}, out;
    for (int x = 30; x >= 0; --x) in.push_back(static_cast<uint8_t>(0xE0 | x));
    for (int x = 0; x <= 31; ++x) out.push_back(static_cast<uint8_t>(0xE0 | x));
    const Case cases[] = {{28, in, 0x9F}, {32, out, 0x9F}, {108, in, 0x11}};
    for (const Case& c : cases) {
        colour_frames().clear();
        frames_run() = 0;
        static uint8_t s_entry = 0;
        s_entry = c.entry;
        test_program().arm = [] {
            *direct_cell(0x65) = 0x11;
            *direct_cell(0x64) = 0x30;
            system_task_start(s_entry, 2, 144);
        };
        test_program().bodies[0] = [] {
            for (;;) system_task_wait(1, 1);
        };
        test_program().frame_end = colour_frame_end;
        run(static_cast<int>(c.fixed.size()) + 2);
        ASSERT_EQ(colour_frames().size(), c.fixed.size() + 2);
        for (size_t k = 0; k < c.fixed.size(); ++k) {
            EXPECT_EQ(colour_frames()[k].fixed, c.fixed[k]) << "entry " << int{c.entry} << ", frame " << k + 1;
            EXPECT_EQ(colour_frames()[k].window, 0x80) << "frame " << k + 1;
            EXPECT_EQ(colour_frames()[k].math, c.math);
        }
        EXPECT_EQ(colour_frames().back().window, 0) << "the mask cleared at the end";
        EXPECT_EQ(colour_frames().back().fixed, c.fixed.back());
        EXPECT_EQ(*direct_cell(0x64), 0);
        if (c.entry != 32) { EXPECT_EQ(colour_frames()[2].control, 15) << "full brightness after the first step"; }
    }
}

}  // namespace
}  // namespace morevant::test
