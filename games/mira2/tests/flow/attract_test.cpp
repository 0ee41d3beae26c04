// The attract loop from the root task's boot: the order of its screens and
// demonstrations, the demonstrations' stages (0, 1, 2, 0; 0, 1, 0 in session
// mode 1), the title's 662 frames, the same work block frame by frame in two
// runs; and the START watcher's play-mode request.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/objects/entry/entry.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/players/life_bar.h"
#include "games/mira2/objects/streaming/plane_streaming.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/hints/hints.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/tests/flow/flow_fixture.h"
#include "shell/save/system_data.h"

namespace {

using namespace mira2;
using namespace mira2_test;

constexpr int kDemoFrames = 100;  // a demonstration ends (the test's end of play) after this many frames

struct AttractLog {
    std::vector<std::string> steps;  // "opening", "title", "demo N", "scores"
    std::vector<int> frames;         // the frame each began
};

// Notes each new step of the attract loop (a demonstration with the stage
// it plays), and ends every demonstration kDemoFrames after it began, as the
// players' end of play would.
bool attract_observe(AttractLog& log, int frame, int& last_step, int& demo_frame, size_t wanted) {
    const int step = game_state.flow.attract_step;
    if (step != last_step) {
        last_step = step;
        std::string name = step == 0 ? "opening" : step == 4 || step == 7 ? "scores" : "title";
        if (step == 2 || step == 5) {
            name = "demo " + std::to_string(game_state.flow.demo_index);
            demo_frame = frame;
        }
        log.steps.push_back(name);
        log.frames.push_back(frame);
    }
    if (demo_frame >= 0 && frame == demo_frame + kDemoFrames) task_create(0, end_of_play_task);
    return log.steps.size() >= wanted;
}

AttractLog attract_run(int32_t session_mode, size_t wanted) {
    AttractLog log;
    int last_step = -1, demo_frame = -1;
    run_flow(
        [] { game_root_task(); },
        [&](int frame) {
            // The shell's session mode (the system data's game-sharing word).
            SystemDataRef sd;
            sd->gameSharing = session_mode;
            return attract_observe(log, frame, last_step, demo_frame, wanted);
        },
        20000);
    return log;
}

TEST(AttractLoop, ShowsItsScreensAndDemonstrationsInOrder) {
    const AttractLog log = attract_run(0, 17);
    const std::vector<std::string> expected = {
        "opening", "title", "demo 0", "title", "scores", "demo 1", "title", "scores",
        "opening", "title", "demo 2", "title", "scores", "demo 0", "title", "scores", "opening"};
    EXPECT_EQ(log.steps, expected);
    ASSERT_GE(log.frames.size(), 3u);
    // The title screen takes its 662 frames.
    EXPECT_EQ(log.frames[2] - log.frames[1], 662);
}

TEST(AttractLoop, InSessionModeOneTheDemonstrationsAlternate) {
    const AttractLog log = attract_run(1, 14);
    std::vector<std::string> demos;
    for (const std::string& s : log.steps)
        if (s.rfind("demo", 0) == 0) demos.push_back(s);
    EXPECT_EQ(demos, (std::vector<std::string>{"demo 0", "demo 1", "demo 0", "demo 1"}));
}

// The work block past the scheduler's slots (whose context ids differ from
// run to run), as a hash.
uint64_t work_block_hash() {
    const auto* b = reinterpret_cast<const uint8_t*>(&game_state) + offsetof(GameState, players);
    const size_t n = sizeof game_state - offsetof(GameState, players);
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

TEST(AttractLoop, TwoRunsGiveTheSameWorkBlockEveryFrame) {
    std::vector<uint64_t> runs[2];
    for (auto& hashes : runs) {
        run_flow([] { game_root_task(); },
                 [&](int frame) {
                     hashes.push_back(work_block_hash());
                     return frame >= 1200;
                 },
                 3000);
    }
    ASSERT_EQ(runs[0].size(), 1201u);
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0].front(), runs[0].back()) << "the block changes as the attract goes on";
}

TEST(StartButtonWatcher, APlayModeRequestStartsTheGameInSlot0) {
    struct Case {
        int32_t request;
        bool starts;
    } cases[] = {{kPlayRequestNewGame, true}, {kPlayRequestContinue, true}, {kPlayRequestMode3, false}};
    for (const Case& c : cases) {
        bool started = false;
        int32_t left = 0;
        run_flow([] { game_root_task(); },
                 [&](int frame) {
                     if (frame == 100) play_mode_request = c.request;
                     if (frame == 101) {
                         started = game_state.slots[0].entry == game_start && game_state.flow.play_state == kPlayRunning;
                         left = play_mode_request;
                         return true;
                     }
                     return false;
                 },
                 1000);
        EXPECT_EQ(started, c.starts) << c.request;
        EXPECT_EQ(left, kPlayRequestNone) << "the request is taken";
    }
}

}  // namespace
