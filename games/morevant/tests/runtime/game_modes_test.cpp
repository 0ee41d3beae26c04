// The game's main task and its modes in runs of the program, over the
// stand-ins of the later subjects (their names in the seam log) and a title
// whose outcome the test gives: the title and the attract cycling, the two
// demos' stages, the title-state cell by sub-state; START's game start (the
// shell told, the first start's pad read, the credits), again without the
// pad read, and with a pending checkpoint; the modes that change nothing; the
// one-step modes; the main task's take-over of the port's cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "games/morevant/interfaces/game_record.h"
#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/flow/flow_routines.h"
#include "games/morevant/program/runtime/game_modes.h"
#include "games/morevant/program/runtime/main_task.h"
#include "games/morevant/program/seam_log.h"
#include "games/morevant/tests/tasks/task_fixture.h"
#include "shell/platform/game_interface.h"
#include "shell/save/save_content.h"

namespace morevant::test {
namespace {

// The flow's part of the seam log: the modes' and screens' stand-ins and
// the attract's end (the stage's own stand-ins,
// which the stage start-up and the play frames run, are left out).
std::vector<std::string> flow_log() {
    std::vector<std::string> flow;
    for (const std::string& e : seam_log()) {
        const bool stage_part = e.rfind("type ", 0) == 0 ? true
                                                        : e.rfind("xr_", 0) == 0 && e.find("_screen") == std::string::npos &&
                                                              e.find("_sequence") == std::string::npos &&
                                                              e.find("_mode") == std::string::npos &&
                                                              e != "xr_new_game_init" &&
                                                              e != "xr_logo_screen_entry";
        if (!stage_part) flow.push_back(e);
    }
    return flow;
}

std::vector<int32_t>& outcomes() {
    static std::vector<int32_t> o;
    return o;
}
// The title's outcomes in turn; the last one again once they run out.
int32_t next_outcome() {
    static size_t at = 0;
    if (outcomes().empty()) return 0;
    if (outcomes().size() == 1) at = 0;
    const int32_t o = outcomes()[std::min(at, outcomes().size() - 1)];
    ++at;
    if (at >= outcomes().size()) at = outcomes().size() - 1;
    return o;
}

std::vector<std::pair<int32_t, int32_t>> g_events;
void record_event(int32_t event, int32_t value) { g_events.emplace_back(event, value); }

// The mode, its sub-state, the demo mode and the title-state cell, noted
// when they change.
std::string g_last;
void note_modes() {
    const std::string now = "mode " + std::to_string(*wram7e(kGameMode)) + "." + std::to_string(*wram7e(kGameSubState)) +
                            " demo " + std::to_string(*wram7e(0x1FB9)) + " title " +
                            std::to_string(video.one_shot_reset);
    if (now != g_last) note(now);
    g_last = now;
}

class GameModesTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        seam_log_keep(true);
        outcomes().clear();
        g_events.clear();
        g_last.clear();
        game_event_report = record_event;
        title_outcome_stand_in = next_outcome;
        game_modes_cells_reset();
        game_record_progress = {};
        video.one_shot_reset = 0;
        test_program().bodies[0] = xr_game_main_task;
        // The stages' event and scenery programs (entries 4, 16, 48-100,
        // 112) read ROM tables these runs leave empty: they end at once, the
        // flow being this test's subject.
        for (const int place : {1, 4, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 28})
            test_program().bodies[place] = [] {};
        test_program().frame_work = note_modes;
    }
    void TearDown() override {
        seam_log_keep(false);
        game_event_report = game_event_hook;
        title_outcome_stand_in = nullptr;
        game_modes_cells_reset();
        game_record_progress = {};
        video.one_shot_reset = 0;
        restart_flag = 0;
        kept_cell_1fdd = 0;
        save_content_clear();
        TaskRunTest::TearDown();
    }
    // The task log without the frame tokens.
    static std::vector<std::string> modes() {
        std::vector<std::string> m;
        for (const std::string& t : task_log())
            if (t[0] != 'F' && t != "back") m.push_back(t);
        return m;
    }
};

constexpr int kOpening = 2 * kOpeningHalfFrames;
constexpr int kCycle = kOpening + kTitleWaitFrames + kAttractFrames;

// Left alone: the opening, the title, the attract demo (stage 0, then 1), the
// opening again. The title-state cell: set by sub-states 0 and 2, cleared by
// sub-state 1.
TEST_F(GameModesTest, TheTitleAndTheAttractCycle) {
    static std::vector<int> demo_stages;
    demo_stages.clear();
    test_program().frame_work = [] {
        note_modes();
        if (*wram7e(kGameMode) == 4 && (demo_stages.empty() || demo_stages.back() != *wram7e(0x1FC4) + 10))
            demo_stages.push_back(*wram7e(0x1FC4) + 10);
        if (*wram7e(kGameMode) == 0) demo_stages.push_back(-1), demo_stages.pop_back();
    };
    run(2 * kCycle + 10);
    const std::vector<std::string> cycle = {"xr_opening_sequence", "xr_title_screen", "the attract's demo over"};
    std::vector<std::string> expected = cycle;
    expected.insert(expected.end(), cycle.begin(), cycle.end());
    expected.insert(expected.end(), {"xr_opening_sequence"});
    EXPECT_EQ(flow_log(), expected);
    EXPECT_EQ(demo_stages, (std::vector<int>{10, 11})) << "the demos of stages 0 and 1";
    const std::vector<std::string> m = modes();
    ASSERT_GE(m.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(m.begin(), m.begin() + 5),
              (std::vector<std::string>{"mode 0.0 demo 0 title 1", "mode 0.1 demo 0 title 0",
                                        "mode 4.0 demo 2 title 1", "mode 0.0 demo 2 title 1",
                                        "mode 0.1 demo 0 title 0"}));
    EXPECT_TRUE(g_events.empty());
}

// The attract demo plays pad 1 from our data file's stream 0 (stage 0): from
// the demo's start pad 1's high byte runs 0x01 for 40 reads, 0x41 (shot) for
// 12, 0x81 (jump) for 24, then 0x01 for 30 + 40 (the pairs again), with the
// actions of the demo's masks; START on the pad in play ends it: mode 0.3,
// $1FEE = 1, the selector toggled to 1; the shell saw the title's update
// and lock, and no game event.
TEST_F(GameModesTest, TheAttractDemoPlaysItsStreamUntilStart) {
    static std::vector<std::pair<int, int>> runs;  // (high byte, reads)
    static std::vector<std::string> actions;
    static int play_frames = 0;
    static std::string at_end;
    runs.clear();
    actions.clear();
    play_frames = 0;
    at_end.clear();
    test_program().frame_work = [] {
        note_modes();
        if (*wram7e(0x1FB9) == 2 && *wram7e(kGameMode) != 0) {
            const int high = *wram7e(0x02B8);
            if (runs.empty() || runs.back().first != high) runs.emplace_back(high, 0);
            ++runs.back().second;
            const std::string a = std::to_string(high) + ":" + std::to_string(*wram7e(0x02BF)) +
                                  std::to_string(*wram7e(0x02C0));
            if (actions.empty() || actions.back() != a) actions.push_back(a);
        }
        if (*wram7e(kGameMode) == 4 && *wram7e(0x1FB9) == 2 && ++play_frames == 200) video.pad_words = kPadStart;
        if (at_end.empty() && play_frames >= 200 && *wram7e(kGameMode) == 0)
            at_end = std::to_string(*wram7e(kGameSubState)) + " " + std::to_string(*wram7e(0x1FEE)) + " " +
                     std::to_string(*wram7e(0x1FC7));
    };
    run(kOpening + kTitleWaitFrames + 260, load_fixed_images);  // our data file's program image
    video.pad_words = 0;
    ASSERT_GE(runs.size(), 5u);
    const std::vector<std::pair<int, int>> expected_runs = {{0x01, 40}, {0x41, 12}, {0x81, 24}, {0x01, 70}};
    const std::vector<std::pair<int, int>> got_runs(runs.begin() + 1, runs.begin() + 5);
    EXPECT_EQ(got_runs, expected_runs)
        << "after the read that loads the first pair";
    ASSERT_GE(actions.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(actions.begin() + 1, actions.begin() + 4),
              (std::vector<std::string>{"1:00", "65:10", "129:01"}));
    EXPECT_EQ(at_end, "3 1 1") << "sub-state 3, one attract left with START, the selector toggled";
    EXPECT_TRUE(g_events.empty());
}

// START's "game start": the shell is told (game event 3), the first start of
// the module reads the pads once before the introduction (a button the title's
// outcome puts on pad 1 shows as newly pressed at that frame's end, before
// the next frame's read), the credits are 5, and the new game leads to play.
// A second start does not read the pads.
uint8_t g_pressed_at_start = 0xEE;
bool g_started = false;
int32_t start_pressing_a_button() {
    *io_reg(0x4218) = 0x40;
    g_started = true;
    return 1;
}
void note_press_after_start() {
    note_modes();
    if (g_started) g_pressed_at_start = *wram7e(0x02BB);
    g_started = false;
}

TEST_F(GameModesTest, StartStartsAGameAndTellsTheShell) {
    title_outcome_stand_in = start_pressing_a_button;
    test_program().frame_work = note_press_after_start;
    *io_reg(0x4218) = 0;
    run(kOpening + kTitleWaitFrames + 20);
    EXPECT_EQ(flow_log(), (std::vector<std::string>{"xr_opening_sequence", "xr_title_screen",
                                                    "xr_demo_sequence", "xr_logo_screen_entry"}));
    EXPECT_EQ(g_pressed_at_start, 0x40) << "the first start read the pads";
    EXPECT_EQ(g_events, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));
    EXPECT_EQ(*wram7e(0x0290), 5);
    EXPECT_EQ(*wram7e(kGameMode), 4);
    EXPECT_EQ(*wram7e(0x1FB9), 0);
    EXPECT_EQ(first_start_marker, 0);
    EXPECT_EQ(video.one_shot_reset, 1) << "sub-state 5 sets the title-state cell";

    seam_log_clear();
    g_events.clear();
    frames_run() = 0;
    *io_reg(0x4218) = 0;
    run(kOpening + kTitleWaitFrames + 20);
    EXPECT_EQ(flow_log(), (std::vector<std::string>{"xr_opening_sequence", "xr_title_screen",
                                                    "xr_demo_sequence", "xr_logo_screen_entry"}));
    EXPECT_EQ(g_pressed_at_start, 0) << "a later start reads no pads";
    EXPECT_EQ(g_events, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));
    *io_reg(0x4218) = 0;
}

// With the game record's flag set, a later start waits a frame once and
// marks it.
TEST_F(GameModesTest, TheGameRecordsFlagDelaysALaterStartOnce) {
    outcomes() = {1};
    first_start_marker = 0;
    game_record_progress.flag = 1;
    run(kOpening + kTitleWaitFrames + 20);
    EXPECT_EQ(first_start_marker, 1);
    EXPECT_EQ(*wram7e(kGameMode), 4);
}

// A pending checkpoint: sub-state 5 starts mode 1 at once: no introduction,
// no fresh credits (the new game resumes the checkpoint).
TEST_F(GameModesTest, APendingCheckpointStartsTheGameAtOnce) {
    outcomes() = {1};
    test_program().arm = [] {
        save_content_process();
        *wram7e(0x0290) = 3;
    };
    run(kOpening + kTitleWaitFrames + 20);
    EXPECT_EQ(flow_log(), (std::vector<std::string>{"xr_opening_sequence", "xr_title_screen", "xr_logo_screen_entry"}));
    EXPECT_EQ(g_events, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));
    EXPECT_NE(*wram7e(0x0290), 5) << "no fresh credits: they come with the checkpoint";
    EXPECT_EQ(first_start_marker, 2) << "no first start's pad read";
    EXPECT_EQ(save_content_is_dirty(), 0) << "the new game took the checkpoint";
}

// After the attract left with START (sub-state 3) the title runs without
// touching the title-state cell; its time-out gives sub-state 4, which leads
// back to the opening.
TEST_F(GameModesTest, TheTitleAfterALeftAttractKeepsTheTitleStateCell) {
    test_program().arm = [] {
        video.one_shot_reset = 1;
        *wram7e(0x1FEE) = 2;
    };
    test_program().bodies[0] = [] {
        *wram7e(kGameMode) = 0;
        *wram7e(kGameSubState) = 3;
        for (;;) {
            *reg_a.w = *wram7e(kGameMode);
            xr_game_mode_dispatch();
        }
    };
    run(kTitleWaitFrames + 5);
    EXPECT_EQ(flow_log(), (std::vector<std::string>{"xr_title_screen", "xr_opening_sequence"}));
    EXPECT_EQ(video.one_shot_reset, 1);
    EXPECT_EQ(*wram7e(0x1FEE), 0) << "cleared after the title";
}

// Modes 10, 12 and up, and a title sub-state past 5, change nothing and wait
// a frame; modes 8 and 9 lead to the title.
TEST_F(GameModesTest, ModesWithoutARoutineWaitAFrame) {
    static std::vector<std::string> seen;
    seen.clear();
    test_program().frame_work = nullptr;
    test_program().bodies[0] = [] {
        const uint8_t modes[] = {10, 12, 200, 255};
        for (uint8_t mode : modes) {
            const int before = frames_run();
            *wram7e(kGameMode) = mode;
            *reg_a.w = mode;
            xr_game_mode_dispatch();
            seen.push_back(std::to_string(mode) + ": " + std::to_string(frames_run() - before) + " " +
                           std::to_string(*wram7e(kGameMode)));
        }
        *wram7e(kGameMode) = 0;
        *wram7e(kGameSubState) = 6;
        const int before = frames_run();
        *reg_a.w = 0;
        xr_game_mode_dispatch();
        seen.push_back("0.6: " + std::to_string(frames_run() - before) + " " + std::to_string(*wram7e(kGameSubState)));
        for (uint8_t mode : {uint8_t{8}, uint8_t{9}}) {
            *wram7e(kGameMode) = mode;
            *reg_a.w = mode;
            xr_game_mode_dispatch();
            seen.push_back(std::to_string(mode) + ": " + std::to_string(*wram7e(kGameMode)) + " " +
                           std::to_string(*wram7e(0x14D2)));
        }
        abort_game();
    };
    run(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"10: 1 10", "12: 1 12", "200: 1 200", "255: 1 255", "0.6: 1 6",
                                              "8: 0 2", "9: 0 2"}));
    EXPECT_EQ(flow_log(), (std::vector<std::string>{"xr_game_over_screen"}));
}

// The main task takes the port's kept $1FDD and, after a restart by the port,
// skips the opening (sub-state 1) and clears the flag.
TEST_F(GameModesTest, ARestartSkipsTheOpeningAndTheKeptCellComesBack) {
    restart_flag = 1;
    kept_cell_1fdd = 0x0B;
    static uint8_t seen_1fdd = 0;
    test_program().frame_work = [] {
        note_modes();
        if (frames_run() == 0) seen_1fdd = *wram7e(0x1FDD);
    };
    run(3);
    EXPECT_EQ(restart_flag, 0);
    EXPECT_EQ(seen_1fdd, 0x0B);
    EXPECT_EQ(flow_log(), (std::vector<std::string>{"xr_title_screen"}));
    ASSERT_FALSE(modes().empty());
    EXPECT_EQ(modes()[0], "mode 0.1 demo 0 title 0");
    EXPECT_EQ(*wram7e(0x02F2) & 0x80, 0) << "the brightness the main task set, not forced blank";
}

}  // namespace
}  // namespace morevant::test
