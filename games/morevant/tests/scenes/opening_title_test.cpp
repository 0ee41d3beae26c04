// The opening and the title screen on our program image: the opening's three
// screens (their fades in slot 6, their actors, the text screens' modes, the
// second screen's 160 frames) and START at a waited frame of each (the
// fade-out, 62 frames, the return; with the port's abort-on-START flag the
// run is left); the title screen's picture and colours, its menu's outcomes
// (the time-out, "game start" with its window and 62 frames, an option entry
// shown and the title built again).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/data/title_data.h"
#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/port/menus/option_screen.h"
#include "games/morevant/port/menus/title_sequence.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/task_entries.h"
#include "games/morevant/program/scenes/opening_title.h"
#include "games/morevant/program/scenes/scene_actors.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/tests/tasks/task_fixture.h"
#include "games/morevant/tests/support/title_menus.h"

namespace morevant::test {
namespace {

// The tasks started in slot 6 (their entries), the actors spawned (their
// parameters) and the text screens' designations, in order, with the frame
// each came in.
std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}
// The slot-6 programs (fades 8 and 12, the text windows 28 and 32) noted as
// they start, then run as the program has them.
TranslatedRoutine g_real[9] = {};
template <int kEntry>
void noted_program() {
    events().push_back("task " + std::to_string(kEntry));
    g_real[kEntry / 4]();
}
void note_slot6_programs() {
    system_task_programs_reset();
    for (int place : {2, 3, 7, 8}) g_real[place] = system_task_programs()[place];
    test_program().bodies[2] = noted_program<8>;
    test_program().bodies[3] = noted_program<12>;
    test_program().bodies[7] = noted_program<28>;
    test_program().bodies[8] = noted_program<32>;
}
// The designation the watcher saw last; each test starts from none, so that
// a screen a test before left showing is seen again when it comes.
uint8_t g_last_designation = 0;
void watch_slot6_and_modes() {
    if (*direct_cell(0x4E) != g_last_designation && *direct_cell(0x4E) != 0)
        events().push_back("screen " + std::to_string(*direct_cell(0x4E)));
    g_last_designation = *direct_cell(0x4E);
}
void actor_noted() {
    events().push_back("actor " + std::to_string(obj::f(obj::kParameter)));
    xr_obj_scene_actor_start();
}

class OpeningTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        events().clear();
        g_last_designation = 0;
        video.pad_words = 0;
        port_front_menu_count = 0;
        port_front_menu_phase = 0;
        test_program().types[kSceneActorType].start = actor_noted;
        note_slot6_programs();
    }
    void TearDown() override {
        g_last_designation = 0;
        video.pad_words = 0;
        port_front_menu_count = 0;
        port_front_menu_phase = 0;
        title_menu_run = title_sequence;
        options_screen_run = option_screen;
        TaskRunTest::TearDown();
    }
};

// Left alone: screen 1 (fade in, the group leader, the leader's report, fade
// out), screen 2 (fade in, two figures, 160 frames, fade out), screen 3
// (fade in, the presentation leader: its first report, fade out, its second
// report, fade out); the text screens' designations 19, 17 and 23.
TEST_F(OpeningTest, ThreeScreensWithTheirFadesAndActors) {
    test_program().frame_work = watch_slot6_and_modes;
    test_program().bodies[0] = [] {
        xr_opening_sequence();
        note("returned");
        abort_game();
    };
    run(4000, load_fixed_images);
    EXPECT_EQ(task_log()[task_log().size() - 2], "returned");
    // The screens' designations (the first three: the presentation's flash
    // sets its own later), the slot-6 tasks, the screens' own actors.
    std::vector<std::string> kinds;
    int screens = 0;
    for (const std::string& e : events()) {
        const bool screen = e.rfind("screen ", 0) == 0;
        if (screen && ++screens > 3) continue;
        if (screen || e.rfind("task ", 0) == 0 || e == "actor 0" || e == "actor 8" || e == "actor 10" ||
            e == "actor 12")
            kinds.push_back(e);
    }
    // (A screen's designation is seen at the end of the frame whose fade-in
    // task has started.)
    EXPECT_EQ(kinds, (std::vector<std::string>{"task 8", "screen 19", "actor 0", "task 12", "task 8", "screen 17",
                                               "actor 8", "actor 10", "task 12", "task 8", "screen 23", "actor 12",
                                               "task 12", "task 12"}));
}

// START at a waited frame of each screen: the palette cells ($0332 = 0,
// $0331 + 1), a count of attracts left with START counted on, the fade-out
// and 62 frames, then the return; with the port's abort-on-START flag the
// run is left instead (its counter raised by 3).
TEST_F(OpeningTest, StartAtAWaitedFrameFadesOutWaitsAndReturns) {
    struct Case {
        const char* what;
        int press_at;
        uint8_t left_with_start;
        int32_t abort_flag;
    } const cases[] = {
        {"screen 1's scene", 100, 0, 0},
        {"screen 2's frames", 560, 1, 0},
        {"screen 3's scene", 900, 0, 0},
        {"with the abort flag", 100, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        task_log().clear();
        frames_run() = 0;
        events().clear();
        static Case now;
        now = c;
        static int returned_at, uploads_at_press;
        returned_at = -1;
        uploads_at_press = -1;
        port_front_menu_count = c.abort_flag;
        port_front_menu_phase = 0;
        test_program().arm = [] {
            *wram7e(kAttractsLeftWithStart) = now.left_with_start;
            *wram7e(0x0332) = 0x55;
        };
        test_program().frame_work = [] {
            watch_slot6_and_modes();
            if (frames_run() == now.press_at) {
                video.pad_words = kPadStart;
                uploads_at_press = *wram7e(0x0331);
            }
        };
        test_program().bodies[0] = [] {
            xr_opening_sequence();
            returned_at = frames_run();
            abort_game();
        };
        run(4000, load_fixed_images);
        video.pad_words = 0;
        if (c.abort_flag != 0) {
            EXPECT_EQ(returned_at, -1) << "the run left";
            EXPECT_EQ(port_front_menu_phase, 3);
        } else {
            EXPECT_EQ(returned_at, c.press_at + 1 + kOpeningFadeFrames) << "the press seen in the next frame";
        }
        ASSERT_FALSE(events().empty());
        EXPECT_EQ(events().back(), "task 12") << "the fade-out last";
        EXPECT_EQ(*wram7e(0x0332), 0);
        EXPECT_EQ(*wram7e(0x0331), static_cast<uint8_t>(uploads_at_press + 1));
        EXPECT_EQ(*wram7e(kAttractsLeftWithStart), c.left_with_start != 0 ? c.left_with_start + 1 : 0);
    }
}

// The title screen's picture: our title graphics in the VRAM image from byte
// 0, the 80 bytes from $0658 cleared, our colours in the palette buffer; its
// menu's outcomes: a time-out gives the next sub-state; "game start" the
// window task B, 62 frames, $64 = 48 and sub-state 5; an option entry the
// option screens, then the whole title again.
TEST_F(OpeningTest, TheTitleScreensPictureAndItsMenusOutcomes) {
    struct Case {
        const char* what;
        std::vector<int> outcomes;  // 0 time-out, 1 "game start", 2 "option"
        uint8_t sub_state_after;
        int option_screens;
    } const cases[] = {
        {"a time-out", {0}, 2, 0},
        {"game start", {1}, 5, 0},
        {"option, then a time-out", {2, 0}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        task_log().clear();
        frames_run() = 0;
        events().clear();
        static std::vector<int> outcomes;
        static size_t next;
        static int options, menus;
        static bool picture_right;
        static int menu_at, returned_at;
        outcomes = c.outcomes;
        next = 0;
        options = menus = 0;
        picture_right = false;
        menu_at = returned_at = -1;
        title_menu_run = [] {
            ++menus;
            menu_at = frames_run();
            const uint8_t* vram = vram_image();
            bool right = true;
            for (uint32_t i = 0; i < kTitleGraphicsBytes; ++i) right = right && vram[i] == title_graphics()[i];
            for (uint32_t i = 0; i < kTitleClearedBytes; ++i) right = right && vram[kTitleClearedAt + i] == 0;
            for (uint32_t i = 0; i < kTitleColourBytes; ++i)
                right = right && *wram7e(kPaletteBuffer + i) == title_colours()[i];
            picture_right = right;
            const int o = outcomes[next < outcomes.size() ? next : outcomes.size() - 1];
            ++next;
            *wram7e(kOpeningSceneDone) = o == 2 ? 1 : 0;
            return o == 0 ? 0 : 1;
        };
        options_screen_run = [] { ++options; };
        test_program().arm = [] {
            *wram7e(0x0279) = 1;
            *vram_image() = 0x77;
        };
        test_program().frame_work = watch_slot6_and_modes;
        test_program().bodies[0] = [] {
            xr_title_screen();
            returned_at = frames_run();
            abort_game();
        };
        run(2000, load_fixed_images);
        EXPECT_TRUE(picture_right);
        EXPECT_EQ(menus, static_cast<int>(c.outcomes.size()));
        EXPECT_EQ(options, c.option_screens);
        EXPECT_EQ(*wram7e(0x0279), c.sub_state_after);
        EXPECT_EQ(events().front(), "task 28") << "the window task A before the menu";
        if (c.sub_state_after == 5) {
            EXPECT_EQ(returned_at - menu_at, kOpeningFadeFrames);
            EXPECT_EQ(events().back(), "task 32");
            EXPECT_EQ(*direct_cell(0x64), 48);
        } else {
            EXPECT_EQ(returned_at, menu_at);
        }
    }
}

}  // namespace
}  // namespace morevant::test
