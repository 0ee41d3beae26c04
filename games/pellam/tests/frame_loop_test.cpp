// The module's start-up and frame loop, run whole on the test disc: the
// loading screen's steps, the vertical-blank function, frames presented every
// blank, and START on the second pad outside the attract demonstration, which
// fades the picture out over 32 frames and starts a new game run. A watcher
// thread of higher priority samples the game's cells at every vertical blank,
// while the game's thread waits for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "console/audio/audio.h"
#include "console/graphics/display.h"
#include "console/kernel/kernel.h"
#include "console/host/module_entry.h"
#include "games/pellam/port/frame_loop.h"
#include "games/pellam/port/pad_input.h"
#include "games/pellam/port/port_cells.h"
#include "games/pellam/port/renderer.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/tests/program_fixture.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/sound/bgm.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;

struct Sample {
    uint32_t vblank;
    uint8_t sprite_brightness, brightness;
    uint8_t game_mode;
    int held;  // the music's hold flag
    bool audio_on;  // the audio output takes blocks (the sound was started)
    bool play_mode_open;  // the shell's play-mode scene (scene 4) stands on the scene stack
};

bool play_mode_scene_open() {
    const CSceneManager* m = scene_manager();
    if (m == nullptr) return false;
    for (int32_t i = 0; i <= m->Top(); ++i)
        if (m->Stack(i).id == 4) return true;
    return false;
}

constexpr uint32_t kNever = 0xFFFFFFFF;

struct Script {
    uint32_t hold_at = kNever;        // the music held for 10 updates from this blank
    uint32_t leave_demo_at = kNever;  // the program moved out of the attract demonstration
    uint32_t start_at = kNever;       // START pressed on the second pad for one frame
    uint32_t mark_top_at = kNever;    // the top score copied into the option block, a rank changed in play
};

std::vector<Sample> g_samples;
Script g_script;

int watch(uint32_t, void*) {
    for (;;) {
        console::display::WaitVblankStart();
        const uint32_t now = console::display::GetVcount();
        if (now == g_script.hold_at) bgm_hold(10);
        if (now == g_script.leave_demo_at) {
            mem.game_phase = 2;  // the attract cycle's score screens
            mem.game_state = 0;
        }
        // The pad layer has filled the buffers of this frame; the game reads
        // them after the wait.
        if (now == g_script.mark_top_at) {
            top_score_saved_mark = 1;
            mem.rank_table[0] = 0x99;
        }
        if (now == g_script.start_at) pad_buffers[1].buttons[0] = static_cast<uint8_t>(~(kButtonStart >> 8));
        g_samples.push_back({now, renderer.sprite_brightness, renderer.brightness, mem.game_mode, bgm_held(),
                             console::audio::GetBlockLength(1) > 0, play_mode_scene_open()});
    }
    return 0;
}

console::RunResult run_module(int frames, const Script& script, uint32_t watchdog_seconds = 60) {
    g_samples.clear();
    g_script = script;
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.frames = frames;
    c.watchdog_seconds = watchdog_seconds;
    // The program's cells as a new process loads them, whatever an earlier
    // test of this process left there.
    pellam_test::machine_from_load();
    return harness::run_console(c, [] {
        const int id = console::CreateThread("watch", watch, 8, 0x10000);
        ASSERT_GT(id, 0);
        console::StartThread(id);
        char name[] = "pellam";
        char* argv[] = {name, nullptr};
        module_main(1, argv);
    });
}

const Sample* at(uint32_t vblank) {
    for (const Sample& s : g_samples)
        if (s.vblank == vblank) return &s;
    return nullptr;
}

TEST(StartUp, LoadsInFiveStepsAndStepsTheSoundEveryBlank) {
    Script s;
    s.hold_at = 200;
    const console::RunResult r = run_module(260, s);
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    // Five steps of the module's own, and one for each of the two effect banks
    // the disc reader opens at sound start (it steps the screen on every open).
    EXPECT_NEAR(loading_screen_progress(), (5 + 2) * 0.065f, 1e-5);
    // After start-up the game draws one frame a blank: its frame counter
    // follows the blanks.
    ASSERT_GE(g_samples.size(), 200u);
    EXPECT_EQ(mem.game_mode, 1) << "the program's attract cycle runs";
    // The music's hold of 10 updates ends after 10 blanks: one update a blank.
    ASSERT_NE(at(205), nullptr);
    EXPECT_EQ(at(205)->held, 1);
    ASSERT_NE(at(212), nullptr);
    EXPECT_EQ(at(212)->held, 0);
}

TEST(StartUp, RunsOneProgramFrameEveryBlank) {
    const console::RunResult r = run_module(120, Script{});
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    EXPECT_EQ(renderer.brightness, 128);
    EXPECT_EQ(renderer.sprite_brightness, 128);
    // 120 blanks: start-up's few frames and then one frame of the loop each.
    EXPECT_GE(static_cast<int>(be16(mem.frame_count)), 100);
}

TEST(FrameLoop, StartOnTheSecondPadOutsideTheDemoFadesOutAndResets) {
    Script s;
    s.leave_demo_at = 100;
    s.start_at = 110;
    const console::RunResult r = run_module(220, s);
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    // From the press on: brightness 124 - 4 i for i = 0..31, one frame each,
    // then 0, then the new run at 128.
    std::vector<int> seen;
    for (const Sample& x : g_samples) {
        if (x.vblank <= s.start_at || (seen.empty() && x.sprite_brightness == 128)) continue;
        if (seen.empty() || seen.back() != x.sprite_brightness) seen.push_back(x.sprite_brightness);
    }
    std::vector<int> want;
    for (int i = 0; i < 32; ++i) want.push_back(124 - 4 * i);
    want.push_back(128);
    EXPECT_EQ(seen, want);
    int fade_frames = 0;
    for (const Sample& x : g_samples)
        if (x.vblank > s.start_at && x.sprite_brightness < 128 && x.sprite_brightness > 0) ++fade_frames;
    EXPECT_EQ(fade_frames, 31) << "one frame at each level above 0";
    // The overlay's brightness follows the same fade.
    bool own_followed = true;
    for (const Sample& x : g_samples)
        if (x.vblank > s.start_at) own_followed = own_followed && x.brightness == x.sprite_brightness;
    EXPECT_TRUE(own_followed);
    // The new run starts the program's flow from power-on.
    bool reset_seen = false;
    for (const Sample& x : g_samples)
        if (x.vblank > s.start_at + 32 && x.game_mode == 0) reset_seen = true;
    EXPECT_TRUE(reset_seen);
    EXPECT_EQ(reset_request, 0);
}

TEST(FrameLoop, StartInTheDemoOpensNoFade) {
    Script s;
    s.start_at = 110;
    const console::RunResult r = run_module(180, s);
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    for (const Sample& x : g_samples)
        if (x.vblank > 60) {
            EXPECT_EQ(x.sprite_brightness, 128) << "blank " << x.vblank;
        }
    // The press opens the shell's play-mode scene over the demonstration.
    EXPECT_TRUE(std::none_of(g_samples.begin(), g_samples.end(),
                             [&](const Sample& x) { return x.vblank <= s.start_at && x.play_mode_open; }));
    EXPECT_TRUE(std::any_of(g_samples.begin(), g_samples.end(),
                            [&](const Sample& x) { return x.vblank > s.start_at && x.play_mode_open; }))
        << "the play-mode scene opened";
}

// A run that copied the top score into the option block sets the mark; the
// reset after it keeps the game's own tables instead of reloading the saved
// ones, and the new run clears the mark.
TEST(FrameLoop, AResetAfterTheTopScoreWasKeptKeepsTheInGameTables) {
    Script s;
    s.leave_demo_at = 100;
    s.mark_top_at = 105;
    s.start_at = 110;
    const console::RunResult r = run_module(220, s);
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    EXPECT_TRUE(std::any_of(g_samples.begin(), g_samples.end(),
                            [](const Sample& x) { return x.vblank > 110 && x.game_mode == 0; }))
        << "the reset ran";
    EXPECT_EQ(mem.rank_table[0], 0x99) << "the table of the game, not the saved one";
    EXPECT_EQ(top_score_saved_mark, 0);
}

// A wireless game's start clears the cells of a new game, the two item
// release requests among them, and seeds the random numbers as the attract
// cycle does.
TEST(FrameLoop, AWirelessGameStartClearsTheReleaseRequests) {
    pellam_test::machine_from_load();
    std::memset(mem.release_a, 0x5A, sizeof mem.release_a);
    std::memset(mem.release_b, 0x5A, sizeof mem.release_b);
    std::memset(mem.work_ram, 0x5A, sizeof mem.work_ram);
    std::memset(mem.ground_objects, 0x5A, sizeof mem.ground_objects);
    game_start_clear();
    const std::vector<uint8_t> zero8(8, 0);
    EXPECT_EQ(std::vector<uint8_t>(std::begin(mem.release_a), std::end(mem.release_a)), zero8);
    EXPECT_EQ(std::vector<uint8_t>(std::begin(mem.release_b), std::end(mem.release_b)), zero8);
    EXPECT_TRUE(std::all_of(std::begin(mem.work_ram), std::end(mem.work_ram), [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(std::begin(mem.ground_objects), std::end(mem.ground_objects),
                            [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(mem.random_state[0], 0x87);
    EXPECT_EQ(mem.random_state[1], 0xCD);
    pellam_test::machine_from_load();
}

// Two runs of the module in one process, as a test program makes them. The
// console begins every run with its audio output stopped; the second run
// starts its sound as the first did, and the reset START asks for starts the
// silenced track and stops every music id: the music thread takes the track,
// and ends when it is stopped, as in a first run (it neither spins on a
// channel that takes no block nor plays on).
TEST(FrameLoop, ASecondRunInTheSameProcessStartsItsSoundAndStopsItsMusic) {
    const console::RunResult first = run_module(120, Script{});
    ASSERT_EQ(first.end, console::RunEnd::FramesDone) << first.message;
    ASSERT_TRUE(g_samples.back().audio_on);
    Script s;
    s.leave_demo_at = 100;
    s.start_at = 110;
    const console::RunResult second = run_module(220, s, 10);
    EXPECT_EQ(second.end, console::RunEnd::FramesDone) << second.message;
    ASSERT_FALSE(g_samples.empty());
    EXPECT_TRUE(g_samples.back().audio_on) << "the second run's sound started";
    EXPECT_TRUE(std::any_of(g_samples.begin(), g_samples.end(),
                            [](const Sample& x) { return x.vblank > 110 && x.game_mode == 0; }))
        << "the reset ran";
    EXPECT_EQ(bgm_thread_ended(), 1);
    EXPECT_EQ(bgm_thread_track(), -1);
}

}  // namespace
