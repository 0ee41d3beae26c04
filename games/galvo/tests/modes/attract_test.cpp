// The attract cycle: the title menu left idle returns 0 after 1500 frames
// and the game task then runs modes 0, 5, 6, 7, 8, 9, 0, 1, 4, 5 with the
// demonstration's clock of 1250 frames (or the round's end) and the
// high-score screen's 180; START in the cycle: the quit request while the
// exit request is clear, a cancelled play-mode scene, the roads to the title
// menu and to the title screen; the demonstration's table and pick.
#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/tests/support/game_task_override.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/modes/title_menu.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

using AttractTest = FlowTest;

// One unbroken stretch of frames in a single mode. A mode that comes round again gets a new span,
// so the list keeps the order of the cycle, repeats included.
struct ModeSpan {
    int16_t mode;
    // Both ends are inclusive: a mode seen on one frame only has first equal to last.
    int first, last;  // frames
};
// What the watcher gathers for the checks. A frame field of -1 means "not seen yet" and is written
// once, on the first sighting; real frames start at 1, because the watcher counts before it looks.
// A demo_number left at 255 fails the check that it is below 9.
struct CycleWatch {
    int frame = 0;
    int game_task_at = -1;
    std::vector<ModeSpan> spans;
    int high_score_shown = -1, high_score_end = -1;
    int demo_fight_start = -1, demo_fight_end = -1;
    bool demo_round_settled = false;
    uint8_t demo_number = 255;
};
// A task entry takes no arguments, so the watcher reaches the test's record through this pointer.
// It must be set before watched_tasks runs, whose stop condition reads it too.
CycleWatch* g_watch = nullptr;
// Handed to run_slot0_task, then read for its entry, which tells the task that slot 0 was left
// with.
GameThreadSlot g_after;

// Slot 2's watcher: after slot 0's frame, what the flow shows.
[[noreturn]] void cycle_watcher() {
    for (;;) {
        CycleWatch& w = *g_watch;
        ++w.frame;
        // Settled before the spans are looked at, so the first span opens on the very frame the
        // game task is first seen.
        if (w.game_task_at < 0 && is_game_task(game_thread_slots[0].entry)) w.game_task_at = w.frame;
        if (w.game_task_at >= 0) {
            // Modes 0, 0, 5 on frames 10, 11, 12 give the spans {0, 10, 11} and {5, 12, 12}.
            if (w.spans.empty() || w.spans.back().mode != game_flow.mode) {
                // Read on the first frame after mode 5. The idle-menu test stops as its second
                // mode 5 opens, so the value it checks belongs to the first demonstration.
                if (!w.spans.empty() && w.spans.back().mode == 5) w.demo_round_settled = round_work.round_settled;
                w.spans.push_back({game_flow.mode, w.frame, w.frame});
            }
            w.spans.back().last = w.frame;
            if (game_flow.mode == 7 && game_flow.phase == 1 && w.high_score_shown < 0) w.high_score_shown = w.frame;
            // The end is the first frame of mode 8, not the last of mode 7, so end minus shown is
            // the screen's full length: shown on frame 2000 and ended on 2180 makes 180.
            if (game_flow.mode == 8 && w.high_score_shown >= 0 && w.high_score_end < 0) w.high_score_end = w.frame;
            // The same four flow values that the clock test below sets by hand to enter the
            // demonstration while its clock runs.
            const bool fight = game_flow.mode == 5 && game_flow.phase == 1 && game_flow.step == 1 && game_flow.sub_step == 3;
            // The comma keeps both assignments under the one condition, so the number is taken
            // once, together with the start frame.
            if (fight && w.demo_fight_start < 0) w.demo_fight_start = w.frame, w.demo_number = demo_state.number;
            if (!fight && w.demo_fight_start >= 0 && w.demo_fight_end < 0) w.demo_fight_end = w.frame;
        }
        // Gives control back to the scheduler until the next pass; without it the endless loop
        // would hold the frame forever.
        task_sleep(1);
    }
}

// `task` in slot 0 and the cycle watcher in slot 2 on fresh task threads, one
// pass a frame, until `done` says so or `most` frames have passed.
void watched_tasks(GameTaskEntry task, int most, bool (*done)(const CycleWatch&)) {
    game_task_override = nullptr;
    game_threads_kill();
    game_threads_init();
    game_thread_set(0, task);
    game_thread_set(2, cycle_watcher);
    // The condition is asked before each pass, so no further pass runs once it holds. Reaching
    // `most` is not reported here; the caller's checks on the record have to notice it.
    for (int n = 0; n < most && !done(*g_watch); ++n) {
        game_thread_scheduler();
        console::display::WaitVblankStart();
    }
    game_threads_kill();
}

TEST_F(AttractTest, AnIdleTitleMenuLeadsIntoTheAttractCycle) {
    CycleWatch watch;
    g_watch = &watch;
    run_flow([&] {
        play_mode_request = kPlayRequestNone;
        front_mode = 1;
        // The tenth span is the second demonstration just opening, which completes the list of
        // modes compared below.
        watched_tasks(title_menu_task, 9000, [](const CycleWatch& w) { return w.spans.size() >= 10; });
    });
    g_watch = nullptr;
    ASSERT_GE(watch.game_task_at, 0) << "the menu timed out into the game task";
    EXPECT_GE(watch.game_task_at, 1500);
    EXPECT_LE(watch.game_task_at, 1500 + 60) << "its set-up and fade, then 1500 idle frames";
    std::vector<int16_t> modes;
    for (const ModeSpan& s : watch.spans) modes.push_back(s.mode);
    ASSERT_GE(modes.size(), 10u);
    // The size check above must come first: resizing a shorter list would pad it with zeros, and 0
    // is a real mode.
    modes.resize(10);
    EXPECT_EQ(modes, (std::vector<int16_t>{0, 5, 6, 7, 8, 9, 0, 1, 4, 5}));
    EXPECT_EQ(watch.high_score_end - watch.high_score_shown, kHighScoreFrames);
    ASSERT_GE(watch.demo_fight_start, 0);
    const int fight = watch.demo_fight_end - watch.demo_fight_start;
    if (watch.demo_round_settled) {
        EXPECT_LE(fight, kDemoClock) << "the round's end ends it";
    } else {
        EXPECT_EQ(fight, kDemoClock) << "its clock ends it";
    }
    EXPECT_LT(watch.demo_number, 9);
}

// Mode 0's title-next flag and front-mode byte 16 are two tests: with both
// set, the title screen stands its 1500 frames for the flag, then, the
// front-mode byte becoming 1, 1500 more for the byte; only then the
// demonstration (mode 5).
TEST_F(AttractTest, ModeZeroShowsTheTitleForTheFlagAndAgainForFrontMode16) {
    CycleWatch watch;
    g_watch = &watch;
    static int8_t front_seen = 0;
    run_flow([&] {
        title_next_flag = 1, front_mode = 16, demo_next_flag = 0;
        // The empty check guards back(), which is undefined on an empty vector. The limit of 4000
        // leaves room for two titles of 1500 frames and the changes between them.
        watched_tasks(game_task, 4000, [](const CycleWatch& w) { return !w.spans.empty() && w.spans.back().mode == 5; });
        // Copied inside the body, before run_flow puts the hot state back.
        front_seen = front_mode;
    });
    g_watch = nullptr;
    ASSERT_GE(watch.game_task_at, 0);
    ASSERT_FALSE(watch.spans.empty());
    EXPECT_EQ(watch.spans.back().mode, 5) << "the demonstration follows";
    EXPECT_GE(watch.spans.back().first - watch.game_task_at, 2 * 1500) << "two titles of 1500 frames first";
    EXPECT_EQ(front_seen, 1) << "the front-mode byte's title was shown";
    EXPECT_EQ(title_next_flag, 0);
}

TEST_F(AttractTest, TheDemonstrationComesFromTheSixteenEntryTable) {
    // The repeats set the odds: of 16 draws, demonstration 3 has three, 4, 5 and 6 have one each,
    // and the others two.
    EXPECT_EQ(std::vector<uint8_t>(kDemoOfRandom, kDemoOfRandom + 16),
              (std::vector<uint8_t>{0, 0, 1, 1, 2, 2, 3, 3, 3, 4, 5, 6, 7, 7, 8, 8}));
    EXPECT_EQ(std::vector<int16_t>(kDemoStages, kDemoStages + 9), (std::vector<int16_t>{0, 3, 5, 7, 10, 10, 10, 11, 9}));
    for (uint16_t seed : {uint16_t(451), uint16_t(7), uint16_t(1234)}) {
        // The byte is drawn once to learn it, then the seed is put back so that demonstration_step
        // draws the same one. A byte of 0x28 would give index 8, demonstration 3 and stage 7.
        random_state = seed;
        const uint8_t r = random_byte();
        random_state = seed;
        game_flow = GameFlowState{};
        game_flow.mode = 5;
        demonstration_step();
        EXPECT_EQ(demo_state.number, kDemoOfRandom[r & 15]) << "seed " << seed;
        EXPECT_EQ(demo_state.stage, kDemoStages[demo_state.number]);
        EXPECT_EQ(demo_state.clock, kDemoClock);
        EXPECT_EQ(demo_flag, 1);
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(fighters[s].pad_driven, 1);
            EXPECT_EQ(fighters[s].panel_active, 2);
            EXPECT_EQ(fighters[s].opponent.get(), &fighters[1 - s]);
        }
    }
}

TEST_F(AttractTest, TheDemonstrationClocksLastFrameEndsIt) {
    game_flow = GameFlowState{};
    game_flow.mode = 5, game_flow.phase = 1, game_flow.step = 1, game_flow.sub_step = 3;
    // One frame is left, so a single step has to end the demonstration and move the flow to the
    // start of mode 6.
    demo_state.clock = 1;
    demo_flag = 1;
    run_flow([] {
        run_slot0_task(
            [] {
                demonstration_step();
                task_end();
            },
            10, nullptr, g_after);
    });
    EXPECT_EQ(game_flow.mode, 6);
    EXPECT_EQ(game_flow.phase, 0);
    EXPECT_EQ(demo_flag, 0);
}

// What a START in the cycle led to.
struct StartCase {
    const char* what;
    int16_t mode, phase, timer2;
    int32_t exit, request;
};
// Passes the case to start_check_task, which as a task entry can take no arguments.
StartCase g_case;

// Sets up the whole case inside the task, just before the check. It leaves quit_request and
// title_next_flag alone, so the test clears those itself between cases.
void start_check_task() {
    game_flow = GameFlowState{};
    game_flow.mode = g_case.mode, game_flow.phase = g_case.phase, game_flow.timers[2] = g_case.timer2;
    exit_request = g_case.exit;
    play_mode_request = g_case.request;
    pad_states[1].pressed = 0x0800;
    attract_start_check();
    task_end();
}

TEST_F(AttractTest, StartInTheCycle) {
    run_flow([&] {
        front_mode = 1;
        g_case = {"the exit request clear", 5, 1, 0, 0, kPlayRequestNone};
        run_slot0_task(start_check_task, 100, nullptr, g_after);
        EXPECT_EQ(quit_request, 1) << g_case.what;
        EXPECT_EQ(exit_request, 0) << g_case.what;
        // The first case has set it, and the next one expects it to stay 0.
        quit_request = 0;

        // With the exit request set but no play mode chosen, the check must leave the title where
        // it stood: same mode, phase and timer.
        g_case = {"a cancelled play-mode scene", 1, 4, 700, 1, kPlayRequestNone};
        run_slot0_task(start_check_task, 100, nullptr, g_after);
        EXPECT_EQ(exit_request, 1) << g_case.what << ": set again";
        EXPECT_EQ(quit_request, 0) << g_case.what;
        EXPECT_EQ(game_flow.mode, 1) << g_case.what;
        EXPECT_EQ(game_flow.phase, 4) << g_case.what;
        EXPECT_EQ(game_flow.timers[2], 700) << g_case.what;

        // Differs from the case before only in the request, so the choice alone is what sends slot
        // 0 to the title menu and uses up the exit request.
        g_case = {"a choice while the title stands", 1, 4, 700, 1, 1};
        run_slot0_task(start_check_task, 200, nullptr, g_after);
        EXPECT_EQ(g_after.entry, title_menu_task) << g_case.what;
        EXPECT_EQ(exit_request, 0) << g_case.what;

        g_case = {"a choice during the demonstration", 5, 1, 0, 1, 1};
        // Cleared so that the 1 expected below can come only from this case.
        title_next_flag = 0;
        run_slot0_task(start_check_task, 200, nullptr, g_after);
        EXPECT_TRUE(is_game_task(g_after.entry)) << g_case.what;
        EXPECT_EQ(title_next_flag, 1) << g_case.what << ": the title with the exit request set";
    });
}

}  // namespace
}  // namespace galvo
