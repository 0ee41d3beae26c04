// The stage select screen: the cursor step, the screen only with the switch
// on and a later stage reached, the two choices, the stage picked with the
// directions (wrapping) and START only.
#include <gtest/gtest.h>

#include <vector>

#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/screens/stage_select.h"
#include "games/mira2/shell/option_record.h"
#include "games/mira2/tests/flow/flow_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

// A set bit is a pressed button here. The pad script turns the bits over for the port buffer.
constexpr uint16_t kLeft = 0x8000, kRight = 0x2000, kUp = 0x1000, kDown = 0x4000, kStart = 0x0800,
                   kCross = 0x0040;

TEST(MenuCursorStep, MovesByTheAxisDirectionsAndWraps) {
    // Axis 1 listens to LEFT and RIGHT, axis 0 to UP and DOWN. Both lo and hi belong to the range,
    // so LEFT from 2 in 2 to 6 wraps to 6. Opposite directions pressed together cancel out.
    struct Case {
        int32_t value;
        uint16_t input;
        int32_t lo, hi, axis, expected;
    } cases[] = {
        {2, kLeft, 0, 3, 1, 1},  {2, kRight, 0, 3, 1, 3}, {3, kRight, 0, 3, 1, 0}, {0, kLeft, 0, 3, 1, 3},
        {2, kUp, 0, 3, 1, 2},    {2, kUp, 0, 3, 0, 1},    {2, kDown, 0, 3, 0, 3},  {0, kUp, 0, 3, 0, 3},
        {2, kLeft, 0, 3, 0, 2},  {2, kLeft | kRight, 0, 3, 1, 2}, {1, kUp | kDown, 1, 1, 0, 1},
        {5, kRight, 2, 6, 1, 6}, {2, kLeft, 2, 6, 1, 6},
    };
    for (const Case& c : cases) {
        // Neither -1 is an expected value, so a setup that never ran fails both checks.
        int32_t got = -1;
        int sounds = -1;
        run_flow(
            [&] {
                got = menu_cursor_step(c.value, c.input, c.lo, c.hi, c.axis);
                sounds = 0;
                // The ring holds an effect as its number plus 33, so effect 25 is looked for as
                // 58.
                for (uint8_t code : game_state.sound_pads.sound_ring) sounds += code == 33 + 25 ? 1 : 0;
            },
            [](int frame) { return frame >= 0; }, 10);
        EXPECT_EQ(got, c.expected) << c.value << " " << c.input << " axis " << c.axis;
        EXPECT_EQ(sounds, got != c.value ? 1 : 0) << "effect 25 only on a change";
    }
}

// A press of the pad-1 buttons in one frame, from the start of the screen.
struct Press {
    // Counted by the script task itself, from 0 in its first round.
    int frame;
    uint16_t buttons;
};

// Global because the script runs as a task, which is a plain function without arguments.
std::vector<Press> g_presses;

// Slot 3: pad 1's port buffer (no adapter), the buttons of the frame.
[[noreturn]] void pad_script_task() {
    for (int f = 0;; ++f) {
        // A frame without an entry lets go of everything, so each press lasts one frame and the
        // next one counts as new.
        uint16_t buttons = 0;
        for (const Press& p : g_presses)
            if (p.frame == f) buttons = p.buttons;
        port_buffers[0][1] = 0;
        // The port buffer has a 0 bit for a pressed button, high byte first: START, 0x0800, gives
        // 0xF7 and then 0xFF.
        port_buffers[0][2] = static_cast<uint8_t>(~buttons >> 8);
        port_buffers[0][3] = static_cast<uint8_t>(~buttons);
        // Keeps the loop to one round a frame, so f stays in step with the frames.
        task_sleep(1);
    }
}

struct SelectRun {
    // Stays -1 if the screen has not returned after 600 frames, when the run is given up.
    int32_t result = -1;
    int frame = -1;  // the frame in which stage_select returned
};

SelectRun select_run(uint8_t highest, uint8_t switch_on, const std::vector<Press>& presses) {
    SelectRun r;
    g_presses = presses;
    run_flow(
        [&] {
            save_image->highest_stage = highest;
            module_area().record.tail = switch_on;
            game_state.flow.play_state = kPlayRunning;
            task_create(3, pad_script_task);
            // The call lasts as many frames as the screen does, so the pad script has to be
            // created before it.
            r.result = stage_select();
            r.frame = g_flow_frame;
        },
        [&](int frame) { return r.frame >= 0 || frame > 600; }, 1000);
    return r;
}

TEST(StageSelect, NoScreenUnlessTheSwitchIsOnAndALaterStageWasReached) {
    // The START at frame 30 must play no part, since the call is over in frame 0.
    const SelectRun none = select_run(0, 1, {{30, kStart}});
    EXPECT_EQ(none.result, 0);
    EXPECT_EQ(none.frame, 0) << "returns at once";
    const SelectRun off = select_run(3, 0, {{30, kStart}});
    EXPECT_EQ(off.result, 0);
    EXPECT_EQ(off.frame, 0);
}

TEST(StageSelect, TheChoicesAndTheStagePicker) {
    // The highest stage is 3 in every case, so the picker runs from 0 to 3 and opens on 3. The
    // first START or CROSS answers the two choices; later presses belong to the picker.
    struct Case {
        const char* name;
        std::vector<Press> presses;
        int32_t expected;
    } cases[] = {
        {"the second choice is a normal start", {{30, kRight}, {40, kStart}}, 0},
        {"the first choice and START at once: the highest stage", {{30, kStart}, {40, kStart}}, 3},
        {"LEFT once first", {{30, kStart}, {40, kLeft}, {50, kStart}}, 2},
        {"RIGHT at the highest wraps to 0", {{30, kStart}, {40, kRight}, {50, kStart}}, 0},
        {"CROSS takes the first choice but not the stage", {{30, kCross}, {40, kCross}, {50, kLeft}, {60, kStart}}, 2},
        {"UP and DOWN do not move the stage", {{30, kStart}, {40, kUp}, {50, kDown}, {60, kStart}}, 3},
    };
    for (const Case& c : cases) {
        const SelectRun r = select_run(3, 1, c.presses);
        EXPECT_EQ(r.result, c.expected) << c.name;
        // A return at or before the last press would mean that an earlier one, such as the second
        // CROSS, had already taken the stage.
        EXPECT_GT(r.frame, c.presses.back().frame) << c.name << ": ended by the last press";
    }
}

TEST(StageSelect, AHighestStageBeyondTheLastIsHeldToIt) {
    // A saved highest stage of 9 (a damaged record): the picker starts at 6.
    const SelectRun r = select_run(9, 1, {{30, kStart}, {40, kStart}});
    // No direction was pressed, so the result is the stage the picker opened on.
    EXPECT_EQ(r.result, 6);
}

}  // namespace
