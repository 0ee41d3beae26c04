// The engine's start, full reset, game cycles and frames with the real boot
// task, watched through the calls they make, the files they open and the
// words they leave.
#include "games/galvo/tests/support/game_task_override.h"
#include "games/galvo/tests/loop/loop_fixture.h"
#include "games/galvo/engine/startup/module_startup.h"
#include "games/galvo/tests/startup/handover_sender.h"
#include "console/kernel/program.h"
#include "shell/platform/startup/exits.h"
#include "testing/harness/run_console.h"

namespace galvo {
namespace {

using Calls = std::vector<std::string>;
using Files = std::vector<std::string>;

TEST_F(LoopTest, StartBringsUpTheShellAndZeroesTheOffsets) {
    static char* argv[] = {nullptr};
    static int32_t boot_state_after;
    static int16_t offsets_after[2];
    const console::RunResult r = run_on_disc([] {
        hot_state().boot_state = 5;
        draw_state().draw_ofs_x = 12;
        draw_state().draw_ofs_y = -3;
        engine_start(0, argv);
        boot_state_after = hot_state().boot_state;
        offsets_after[0] = draw_state().draw_ofs_x;
        offsets_after[1] = draw_state().draw_ofs_y;
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_EQ(loop_spy::calls, Calls{}) << "the start calls only the shell, the start-up and the frame end";
    EXPECT_EQ(boot_state_after, 0);
    EXPECT_EQ(offsets_after[0], 0);
    EXPECT_EQ(offsets_after[1], 0);
}

TEST_F(LoopTest, ResetLoadsTheGameFilesClearsTheBuffersAndRestartsSound) {
    struct Case {
        int32_t boot_state;
        bool stops_engine_sound;
    };
    const Case cases[] = {{-1, true}, {0, false}, {1, false}};
    for (const Case& c : cases) {
        loop_spy::calls.clear();
        std::memset(cell_staging, 0x5A, kCellStagingArea);
        std::memset(game_overlay_buffer(), 0x5A, kGameOverlayArea);
        for (DrawBuffer& b : draw_buffers) std::memset(b.prims, 0, kDrawPrimAreaBytes);
        edition_byte = 2;
        edition_tail[0] = edition_tail[1] = 7;
        first_reset_flag = 0;
        sound_state.program_bytes[0] = 1;  // a bank in slot 0
        static int32_t boot_state, restart_request;
        static bool graphics_ready;
        static Files files;
        boot_state = c.boot_state;
        run_on_disc([] {
            hot_state().boot_state = boot_state;
            hot_state().restart_request = 1;
            engine_reset();
            graphics_ready = psx_gpu_initialised();
            boot_state = hot_state().boot_state;
            restart_request = static_cast<int32_t>(hot_state().restart_request);
            files = galvo_files_opened();
        });
        Calls want = {"card_init", "vibration_reset", "psx_pad_init_buffers"};
        EXPECT_EQ(loop_spy::calls, engine_calls(want)) << "boot_state " << c.boot_state;
        // The test file of row 9 is not on the disc: only the GALVO game files
        // of rows 3 and 13.
        EXPECT_EQ(files, (Files{"GAMEG.BIN", "GAME2G.BIN"})) << "boot_state " << c.boot_state;
        EXPECT_EQ(sound_state.program_bytes[0], c.stops_engine_sound ? 0 : 1)
            << "only a restart stops the engine's sound, boot_state " << c.boot_state;
        EXPECT_EQ(side_mode, 1) << "the sound is started";
        EXPECT_TRUE(graphics_ready) << "the graphics state is set up";
        EXPECT_EQ(boot_state, 0);
        EXPECT_EQ(restart_request, 0);
        EXPECT_EQ(edition_byte, 0);
        EXPECT_EQ(edition_tail[0] | edition_tail[1], 0);
        EXPECT_EQ(first_reset_flag, 1);
        EXPECT_EQ(std::count(cell_staging, cell_staging + kCellStagingArea, 0), kCellStagingArea);
        // The game files were read into the cleared overlay buffer.
        EXPECT_EQ(std::memcmp(overlay_buffers.game, "GAMEG.BIN", 9), 0);
        EXPECT_EQ(std::count(overlay_buffers.demonstration, overlay_buffers.demonstration + kDemonstrationBytes, 0),
                  kDemonstrationBytes);
        for (const DrawBuffer& b : draw_buffers)
            EXPECT_EQ(std::count(b.prims, b.prims + kDrawPrimAreaBytes, 0xFF), ptrdiff_t(kDrawPrimAreaBytes))
                << "every word -1";
    }
}

TEST_F(LoopTest, ACycleAfterAnotherEditionReloadsTheGameFilesFirst) {
    struct Case {
        int32_t boot_state;
        uint8_t edition;
        bool reloads;
    };
    const Case cases[] = {{1, 1, true}, {1, 2, true}, {1, 0, false}, {0, 1, false}};
    for (const Case& c : cases) {
        static Files files;
        run_on_disc([&c] {
            loop_spy::calls.clear();
            std::memset(game_overlay_buffer(), 0x5A, kGameOverlayArea);
            hot_state().boot_state = c.boot_state;
            edition_byte = c.edition;
            engine_cycle_begin();
            files = galvo_files_opened();
        });
        EXPECT_EQ(loop_spy::calls, Calls{}) << "the cycle's start calls only the shell and the frame end";
        EXPECT_EQ(files, (c.reloads ? Files{"GAMEG.BIN", "GAME2G.BIN"} : Files{}))
            << c.boot_state << " " << int(c.edition);
        // The game overlay's first 350,208 bytes (all within the demonstration
        // buffer, which the reload leaves alone) are cleared before the reload.
        const int cleared = static_cast<int>(std::count(game_overlay_buffer(), game_overlay_buffer() + 350208, 0x5A));
        EXPECT_EQ(cleared, c.reloads ? 0 : 350208) << c.boot_state << " " << int(c.edition);
        EXPECT_EQ(game_overlay_buffer()[350208], 0x5A) << "the clear stops at 350,208 bytes";
        EXPECT_EQ(menu_hold, 1);
        EXPECT_EQ(game_thread_slots[0].state, kSlotCreate);
        EXPECT_EQ(game_thread_slots[0].entry, boot_task);
        game_threads_init();
    }
}

// The frame's calls up to the scheduler, as a frame that ends nothing makes them.
const Calls kFrameHead = {"net_link_frame", "net_game_frame", "psx_vsync 0", "frame_end", "loading_screen_step",
                          "loading_screen_end"};

TEST_F(LoopTest, AFrameRunsItsStepsInOrderAndTheBootTaskInIt) {
    static FrameOutcome outcomes[2];
    static int32_t slot0_after_first;
    booted_once = 0;  // the run's first boot screen
    plane_order = 0;
    run_on_disc([] {
        engine_cycle_begin();
        loop_spy::calls.clear();
        outcomes[0] = engine_frame();
        slot0_after_first = game_thread_slots[0].state;
        outcomes[1] = engine_frame();
    });
    EXPECT_EQ(outcomes[0], FrameOutcome::Next);
    EXPECT_EQ(outcomes[1], FrameOutcome::Next);
    Calls frame = kFrameHead;
    frame.push_back("scene_set_menu_lock -1 1");  // menu_hold: both pads' button held this frame
    frame.push_back("vram_upload_flush");
    Calls want = frame;
    want.insert(want.end(), frame.begin(), frame.end());
    EXPECT_EQ(loop_spy::calls, engine_calls(want));
    // The boot task ran in the first frame: its first boot screen's words
    // are set, and it sleeps through its 30-frame pause.
    EXPECT_EQ(booted_once, 1);
    EXPECT_EQ(random_state, 451);
    EXPECT_EQ(plane_order, 0x3210) << "the boot's order, then the screen layers' reset";
    EXPECT_EQ(slot0_after_first, kSlotSleeping);
    EXPECT_EQ(game_thread_slots[0].entry, boot_task);
}

TEST_F(LoopTest, QuitAndSoftResetEndTheCycleThroughTheSystemUpdate) {
    static FrameOutcome first, second;
    static int32_t slot0_after_end, slot0_next_cycle, swap_after_end;
    static int8_t front_after_end;
    static GameTaskEntry slot0_next_entry;
    run_on_disc([] {
        engine_cycle_begin();
        first = engine_frame();  // the boot task's first frame
        quit_request = 1;
        soft_reset_request = 1;
        loop_spy::calls.clear();
        music_state.playing = 1;
        music_state.phase = 2;
        sound_state.queue[5].used = 1;
        second = engine_frame();  // the cycle ends
        slot0_after_end = game_thread_slots[0].state;
        front_after_end = front_mode;
        swap_after_end = frame_swap_flag;
        engine_cycle_begin();
        engine_frame();
        slot0_next_cycle = game_thread_slots[0].state;
        slot0_next_entry = game_thread_slots[0].entry;
    });
    EXPECT_EQ(first, FrameOutcome::Next);
    EXPECT_EQ(second, FrameOutcome::CycleEnd);
    Calls want = kFrameHead;
    for (const char* s : {"scene_set_menu_lock -1 1", "ending_text_stop", "scene_set_menu_lock 0 -1", "vibration_stop",
                          "shell_system_update"})
        want.push_back(s);
    const Calls got = loop_spy::calls;
    want = engine_calls(want);
    ASSERT_GE(got.size(), want.size());
    EXPECT_EQ(Calls(got.begin(), got.begin() + static_cast<long>(want.size())), want);
    EXPECT_EQ(quit_request, 0);
    EXPECT_EQ(soft_reset_request, 0);
    EXPECT_EQ(sound_state.queue[5].used, 0) << "sound 128 empties the queue";
    EXPECT_EQ(music_state.playing, 0) << "music request 4 stops the music";
    EXPECT_EQ(music_state.phase, 4);
    EXPECT_EQ(front_after_end, 1) << "0 becomes 1";
    EXPECT_EQ(swap_after_end, 0);
    EXPECT_EQ(slot0_after_end, kSlotFree) << "the tasks are killed";
    EXPECT_FALSE(called("card_init")) << "the outer reset is not run";
    // The next cycle's boot task runs in the next frame: the first boot screen
    // has not been shown yet (boot_state 0), so it sleeps through the pause.
    EXPECT_EQ(frame_swap_flag, 1) << "the boot task turns the swap on again";
    EXPECT_EQ(slot0_next_cycle, kSlotSleeping);
    EXPECT_EQ(slot0_next_entry, boot_task);
}

TEST_F(LoopTest, LeaveRequestsByKind) {
    struct Case {
        const char* name;
        int32_t quit, soft, exit, result, deluxe;
        FrameOutcome outcome;
        const char* program;  // the program the run starts on leaving; nullptr = none
    };
    const Case cases[] = {
        {"quit", 1, 0, 0, 0, 0, FrameOutcome::CycleEnd, nullptr},
        {"quit with exit", 1, 0, 1, 0, 0, FrameOutcome::CycleEnd, kFrontEndPath},
        // A lost wireless game ends the cycle in the same frame; it clears the exit request.
        {"wireless -1", 0, 0, 1, -1, 0, FrameOutcome::CycleEnd, nullptr},
        {"exit alone", 0, 0, 1, 0, 0, FrameOutcome::Next, nullptr},
        {"edition program", 0, 0, 0, 0, 1, FrameOutcome::Next, kEditionProgram},
    };
    for (const Case& c : cases) {
        static FrameOutcome outcome;
        loop_spy::calls.clear();
        quit_request = c.quit;
        soft_reset_request = c.soft;
        exit_request = c.exit;
        net_result_word = c.result;
        edition_program_request = c.deluxe;
        outcome = FrameOutcome::Next;
        const console::RunResult r = run_on_disc([] { outcome = engine_frame(); });
        // Leaving for the front end or the edition program starts it, which
        // ends the run.
        EXPECT_EQ(r.end == console::RunEnd::ProgramStart, c.program != nullptr) << c.name << ": " << r.message;
        if (c.program == nullptr) {
            EXPECT_EQ(outcome, c.outcome) << c.name;
        } else {
            EXPECT_EQ(r.program_start.path, c.program) << c.name;
        }
        EXPECT_EQ(called("ending_text_stop"), c.outcome == FrameOutcome::CycleEnd) << c.name;
        EXPECT_EQ(net_result_word, 0) << c.name;
        EXPECT_EQ(quit_request, 0) << c.name;
        if (c.result < 0) {
            EXPECT_EQ(exit_request, 0) << c.name;
        }
        game_threads_init();
    }
}

TEST_F(LoopTest, AWonOrNewWirelessGameStartsBothConsolesAlike) {
    for (auto& e : engine_records.stored) std::memset(&e.wireless, 0x33, sizeof e.wireless);
    std::memset(&engine_records.spare_wireless, 0x33, sizeof engine_records.spare_wireless);
    std::memset(&engine_records.running_wireless, 0x33, sizeof engine_records.running_wireless);
    net_result_word = 1;
    net_result_companion = 9;
    random_state = 451;
    random_call_count = 77;
    game_flow.frame_count = 500;
    speed_pattern_pos = 6;
    // The sides' match statistics: side 0's rounds won go with them, side
    // 1's stay.
    match_state.matches_won[0] = 4, match_state.matches_won[1] = 5;
    match_state.win_streak[0] = 2, match_state.win_streak[1] = 3;
    fighters[0].rounds_won = 1, fighters[1].rounds_won = 2;
    run_on_disc([] {
        net_lobby().received_session_number = 0x1234;  // the number both consoles share
        engine_frame();
    });
    EXPECT_EQ(net_result_word, 0);
    EXPECT_EQ(net_result_companion, 0);
    EXPECT_EQ(random_state, 0x1234);
    EXPECT_EQ(random_call_count, 0u);
    EXPECT_EQ(game_flow.frame_count, 0);
    EXPECT_EQ(speed_pattern_pos, 0);
    EXPECT_EQ(match_state.matches_won[0], 0);
    EXPECT_EQ(match_state.matches_won[1], 0);
    EXPECT_EQ(match_state.win_streak[0], 0);
    EXPECT_EQ(match_state.win_streak[1], 0);
    EXPECT_EQ(fighters[0].rounds_won, 0) << "side 0's rounds-won byte included";
    EXPECT_EQ(fighters[1].rounds_won, 2) << "side 1's not";
    EXPECT_TRUE(called("net_exchange_hold"));
    const auto same = [](const WirelessRecordBlock& b) {
        return std::memcmp(&b, &kEditionDefaults.wireless, sizeof b) == 0;
    };
    for (const auto& e : engine_records.stored) EXPECT_TRUE(same(e.wireless));
    EXPECT_TRUE(same(engine_records.spare_wireless));
    EXPECT_TRUE(same(engine_records.running_wireless));
    EXPECT_EQ(quit_request, 0);
}

TEST_F(LoopTest, RoundHandshakeWords) {
    struct Case {
        int32_t a, b, c, d, e, session;
        int32_t want_a, want_b, want_c, want_d, want_e;
        bool hold, release;
    };
    const Case cases[] = {
        {1, 0, 0, 5, 0, 1, 0, 0, 0, 5, 0, true, false},   // A in a wireless game: the hold
        {1, 0, 0, 5, 0, 0, 1, 0, 0, 5, 0, false, false},  // A without one: left as it is
        {0, 2, 3, 5, 0, 0, 0, 1, 0, 5, 0, false, true},   // B = 2: release, C cleared
        {0, 0, 2, 5, 0, 0, 0, 0, 1, 0, 0, false, false},  // C = 2 clears D
        {0, 0, 0, 5, 1, 0, 0, 0, 0, 0, 0, false, false},  // E = 1 clears D
        {0, 2, 2, 5, 0, 0, 0, 1, 0, 5, 0, false, true},   // B first clears C, so C's test finds 0
    };
    for (const Case& c : cases) {
        loop_spy::calls.clear();
        round_word_a = c.a;
        round_word_b = c.b;
        round_word_c = c.c;
        round_word_d = c.d;
        round_word_e = c.e;
        SystemDataRef()->playMode = c.session;
        run_on_disc([] { engine_frame(); });
        const std::string tag = std::to_string(c.a) + std::to_string(c.b) + std::to_string(c.c) + std::to_string(c.e);
        EXPECT_EQ(round_word_a, c.want_a) << tag;
        EXPECT_EQ(round_word_b, c.want_b) << tag;
        EXPECT_EQ(round_word_c, c.want_c) << tag;
        EXPECT_EQ(round_word_d, c.want_d) << tag;
        EXPECT_EQ(round_word_e, c.want_e) << tag;
        EXPECT_EQ(called("net_exchange_hold"), c.hold) << tag;
        EXPECT_EQ(called("net_exchange_release"), c.release) << tag;
    }
}

TEST_F(LoopTest, ARestartRequestRunsTheFullResetAgain) {
    static FrameOutcome outcome;
    static int32_t boot_state, restart_request;
    static Files files;
    run_on_disc([] {
        engine_cycle_begin();
        engine_frame();  // the boot task's first frame
        hot_state().restart_request = 1;
        outcome = engine_frame();
        EXPECT_EQ(game_thread_slots[0].thread, 0) << "the tasks are killed";
        EXPECT_EQ(hot_state().boot_state, -1);
        loop_spy::calls.clear();
        console::test::keep_logs(true);
        sound_state.program_bytes[0] = 1;  // a bank in slot 0
        engine_outer_pass();
        boot_state = hot_state().boot_state;
        restart_request = static_cast<int32_t>(hot_state().restart_request);
        files = galvo_files_opened();
    });
    EXPECT_EQ(outcome, FrameOutcome::Restart);
    EXPECT_EQ(frame_swap_flag, 0);
    EXPECT_EQ(sound_state.program_bytes[0], 0) << "the reset after a restart stops the engine's sound";
    EXPECT_EQ(boot_state, 0);
    EXPECT_EQ(restart_request, 0);
    EXPECT_EQ(loop_spy::calls.front(), "card_init") << "the outer pass is the full reset";
    EXPECT_EQ(files, (Files{"GAMEG.BIN", "GAME2G.BIN"}));
}

// The game task's starts in a run of engine_main: the frame each began in
// (counted from the run's first), the front mode and the boot-state word. The
// script asks, at its first start, for a quit with a soft reset, at its second
// for a full restart, and leaves the run at its third. With `g_run_on` set,
// the first start instead sleeps to that frame, notes the files opened in the
// module's folder by then and leaves the run.
struct GameTaskStart {
    int frame;
    int8_t front_mode;
    int32_t boot_state;
    Files files;
};
std::vector<GameTaskStart> g_starts;
int g_run_on = 0;

void scripted_game_task() {
    g_starts.push_back({frames_run(), front_mode, hot_state().boot_state, {}});
    if (g_run_on != 0) {
        // Sleep to frame g_run_on, then note the files and leave.
        while (frames_run() < g_run_on) task_sleep(1);
        g_starts.back().files = galvo_files_opened();
        console::ExitGame();
    }
    switch (g_starts.size()) {
        case 1:
            quit_request = 1;
            soft_reset_request = 1;
            break;
        case 2: hot_state().restart_request = 1; break;
        default: console::ExitGame();
    }
}

// A cold start: the reset loads the GALVO game files, the boot task shows the
// boot screen through its 30-frame pause and sets up edition 0 (the common
// font, the backup, PLXXG.COL, DEMOG.BIN, GAMEG.BIN, GAME2G.BIN), living 31
// frames; the game task starts in frame 32 with front mode 1.
TEST_F(LoopTest, AColdStartBootsIntoTheGameTaskWithFrontModeOne) {
    g_starts.clear();
    g_run_on = 40;
    game_task_override = scripted_game_task;
    const console::RunResult r = run_main();
    g_run_on = 0;
    EXPECT_EQ(r.end, console::RunEnd::GameExit) << r.message;
    ASSERT_EQ(g_starts.size(), 1u);
    EXPECT_EQ(g_starts[0].frame, 32) << "the boot task lives frames 1 to 31";
    EXPECT_EQ(g_starts[0].front_mode, 1);
    EXPECT_EQ(g_starts[0].boot_state, 1);
    const Files after_40_frames = {"GAMEG.BIN",   "GAME2G.BIN", "BACKUPG.BIN", "G_KYOTUU.PSR", "G_KYOTU.PAT",
                                   "BACKUPG.BIN", "PLXXG.COL",  "DEMOG.BIN",   "GAMEG.BIN",    "GAME2G.BIN"};
    EXPECT_EQ(g_starts[0].files, after_40_frames);
}

// A "Return" from the edition program (sender title index 32) in one path:
// the program starts with its hand-over block, the module's start-up sets the
// return mark, the reset and the boot task run, the boot task hands over with
// front mode 2, the edition set-up turns it into 16, and the game task starts
// with 16.
TEST_F(LoopTest, AReturnFromTheEditionProgramStartsTheGameTaskWithFrontModeSixteen) {
    const std::string state = harness::temp_dir("state");
    const std::vector<uint8_t> args = block_from(kEditionProgramTitle, Damage::None, state);
    g_starts.clear();
    g_run_on = 40;
    game_task_override = scripted_game_task;
    const console::RunResult r = harness::run_console(config_with(&args, state), [&] {
        RunArguments a;
        run_arguments(a);
        engine_main(int32_t(a.argv.size()), a.argv.data());
    });
    disc_access_reset();
    g_run_on = 0;
    EXPECT_EQ(r.end, console::RunEnd::GameExit) << r.message;
    ASSERT_EQ(g_starts.size(), 1u);
    EXPECT_EQ(return_mark, 1) << "the block came from the edition program";
    EXPECT_EQ(g_starts[0].frame, 32) << "the boot task's pause on the module's first boot";
    EXPECT_EQ(g_starts[0].front_mode, 16);
}

TEST_F(LoopTest, MainRunsStartResetCyclesAndFramesInTheirNesting) {
    g_starts.clear();
    game_task_override = scripted_game_task;
    const console::RunResult r = run_main();
    EXPECT_EQ(r.end, console::RunEnd::GameExit) << r.message;
    ASSERT_EQ(g_starts.size(), 3u);
    // Cycle 1, frames 1-33: the boot task's 31 frames, the game task's first
    // frame (it asks for the quit), the frame that ends the cycle. Cycle 2,
    // frames 34-35: the boot screen was shown, so the boot task lives one
    // frame; the game task asks for the restart. Cycle 3 after the full reset:
    // the pause again, 31 frames, and the game task starts in frame 67.
    EXPECT_EQ(g_starts[0].frame, 32);
    EXPECT_EQ(g_starts[1].frame, 35);
    EXPECT_EQ(g_starts[2].frame, 67);
    EXPECT_EQ(g_starts[0].front_mode, 1);
    EXPECT_EQ(g_starts[1].front_mode, 16);
    EXPECT_EQ(g_starts[2].front_mode, 16);

    const Calls reset = {"card_init"};
    const Calls frame = {"net_link_frame", "net_game_frame"};
    const Calls cycle_end = {"net_link_frame", "net_game_frame", "ending_text_stop"};
    const Calls stopped = {"net_link_frame", "net_game_frame"};  // a restart, or the run's end
    Calls want;
    const auto add = [&want](const Calls& c, int times) {
        for (int i = 0; i < times; ++i) want.insert(want.end(), c.begin(), c.end());
    };
    add(reset, 1);
    add(frame, 32);
    add(cycle_end, 1);  // back to the reset loop, not the outer one
    add(frame, 1);
    add(stopped, 1);    // the restart: the frame stops after the tasks
    add(reset, 1);      // the outer loop again
    add(frame, 31);
    add(stopped, 1);
    EXPECT_EQ(loop_spy::calls, want);
}

}  // namespace
}  // namespace galvo
