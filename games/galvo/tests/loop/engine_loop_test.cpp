// The engine's start, full reset, game cycles and frames, watched through the
// calls they make and the words they leave.
#include "games/galvo/tests/loop/loop_fixture.h"
#include "console/kernel/program.h"
#include "testing/harness/run_console.h"

namespace galvo {
namespace {

using Calls = std::vector<std::string>;

TEST_F(LoopTest, StartBringsUpTheShellAndZeroesTheOffsets) {
    boot_state = 5;
    draw_state().draw_ofs_x = 12;
    draw_state().draw_ofs_y = -3;
    static char* argv[] = {nullptr};
    const console::RunResult r = run_on_disc([] { engine_start(0, argv); });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_EQ(pending::loop_calls, Calls{}) << "the start calls only the shell, the start-up and the frame end";
    EXPECT_EQ(boot_state, 0);
    EXPECT_EQ(draw_state().draw_ofs_x, 0);
    EXPECT_EQ(draw_state().draw_ofs_y, 0);
}

TEST_F(LoopTest, ResetLoadsTheGameFilesClearsTheBuffersAndRestartsSound) {
    struct Case {
        int32_t boot_state;
        bool stops_engine_sound;
    };
    const Case cases[] = {{-1, true}, {0, false}, {1, false}};
    for (const Case& c : cases) {
        pending::loop_calls.clear();
        std::memset(cell_staging, 0x5A, kCellStagingArea);
        std::memset(game_overlay_buffer, 0x5A, kGameOverlayArea);
        for (DrawBuffer& b : draw_buffers) std::memset(b.prims, 0, kDrawPrimAreaBytes);
        boot_state = c.boot_state;
        restart_request = 1;
        edition_byte = 2;
        edition_tail[0] = edition_tail[1] = 7;
        first_reset_flag = 0;
        sound_state.program_bytes[0] = 1;  // a bank in slot 0
        run_on_disc([] { engine_reset(); });
        Calls want = {"graphics_reset 0", "card_init", "vibration_reset",
                      "psx_pad_init_buffers",
                      // the test file of row 9 is not on the disc: only rows 3 and 13
                      "overlay_file_load 3", "overlay_file_load 13"};
        EXPECT_EQ(pending::loop_calls, engine_calls(want)) << "boot_state " << c.boot_state;
        EXPECT_EQ(sound_state.program_bytes[0], c.stops_engine_sound ? 0 : 1)
            << "only a restart stops the engine's sound, boot_state " << c.boot_state;
        EXPECT_EQ(side_mode, 1) << "the sound is started";
        EXPECT_EQ(boot_state, 0);
        EXPECT_EQ(restart_request, 0);
        EXPECT_EQ(edition_byte, 0);
        EXPECT_EQ(edition_tail[0] | edition_tail[1], 0);
        EXPECT_EQ(first_reset_flag, 1);
        EXPECT_EQ(std::count(cell_staging, cell_staging + kCellStagingArea, 0), kCellStagingArea);
        EXPECT_EQ(std::count(game_overlay_buffer, game_overlay_buffer + kGameOverlayArea, 0), kGameOverlayArea);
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
        run_on_disc([&c] {
            pending::loop_calls.clear();
            std::memset(game_overlay_buffer, 0x5A, kGameOverlayArea);
            boot_state = c.boot_state;
            edition_byte = c.edition;
            engine_cycle_begin();
        });
        Calls want = {"scene_set_menu_lock 0 -1", "draw_ofs_y2_set 0"};
        if (c.reloads) {
            want.push_back("overlay_file_load 3");
            want.push_back("overlay_file_load 13");
        }
        for (const char* s : {"game_state_clear", "display_buffers_init", "scene_manager_start", "loading_screen_step"})
            want.push_back(s);
        EXPECT_EQ(pending::loop_calls, engine_calls(want)) << c.boot_state << " " << int(c.edition);
        const int cleared = static_cast<int>(std::count(game_overlay_buffer, game_overlay_buffer + kGameOverlayArea, 0));
        EXPECT_EQ(cleared, c.reloads ? 350208 : 0) << "the game overlay's first 350,208 bytes";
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
    run_on_disc([] {
        engine_cycle_begin();
        pending::loop_calls.clear();
        outcomes[0] = engine_frame();
        outcomes[1] = engine_frame();
    });
    EXPECT_EQ(outcomes[0], FrameOutcome::Next);
    EXPECT_EQ(outcomes[1], FrameOutcome::Next);
    Calls frame = kFrameHead;
    frame.push_back("scene_set_menu_lock -1 1");  // menu_hold: both pads' button held this frame
    for (const char* s : {"boot_task frame", "screen_layers_draw", "vram_upload_flush"})
        frame.push_back(s);
    Calls want = frame;
    want.insert(want.end(), frame.begin(), frame.end());
    EXPECT_EQ(pending::loop_calls, engine_calls(want));
}

void ask_quit_and_soft_reset() {
    quit_request = 1;
    soft_reset_request = 1;
}

TEST_F(LoopTest, QuitAndSoftResetEndTheCycleThroughTheSystemUpdate) {
    static FrameOutcome first, second;
    static int32_t slot0_after_end, slot0_next_cycle;
    run_on_disc([] {
        engine_cycle_begin();
        pending::boot_frame = ask_quit_and_soft_reset;
        first = engine_frame();   // the boot task asks
        pending::boot_frame = nullptr;
        pending::loop_calls.clear();
        music_state.playing = 1;
        music_state.phase = 2;
        sound_state.queue[5].used = 1;
        second = engine_frame();  // the cycle ends
        slot0_after_end = game_thread_slots[0].state;
        engine_cycle_begin();
        engine_frame();
        slot0_next_cycle = game_thread_slots[0].state;
    });
    EXPECT_EQ(first, FrameOutcome::Next);
    EXPECT_EQ(second, FrameOutcome::CycleEnd);
    Calls want = kFrameHead;
    for (const char* s : {"scene_set_menu_lock -1 1", "ending_text_stop", "scene_set_menu_lock 0 -1", "vibration_stop",
                          "shell_system_update"})
        want.push_back(s);
    const Calls got = pending::loop_calls;
    want = engine_calls(want);
    ASSERT_GE(got.size(), want.size());
    EXPECT_EQ(Calls(got.begin(), got.begin() + static_cast<long>(want.size())), want);
    EXPECT_EQ(quit_request, 0);
    EXPECT_EQ(soft_reset_request, 0);
    EXPECT_EQ(front_mode, 1) << "0 becomes 1";
    EXPECT_EQ(sound_state.queue[5].used, 0) << "sound 128 empties the queue";
    EXPECT_EQ(music_state.playing, 0) << "music request 4 stops the music";
    EXPECT_EQ(music_state.phase, 4);
    EXPECT_EQ(frame_swap_flag, 0);
    EXPECT_EQ(slot0_after_end, kSlotFree) << "the tasks are killed";
    EXPECT_FALSE(called("graphics_reset 0")) << "the outer reset is not run";
    EXPECT_EQ(count("boot_task frame"), 1) << "the next cycle's boot task runs in the next frame";
    EXPECT_EQ(slot0_next_cycle, kSlotSleeping);
}

TEST_F(LoopTest, LeaveRequestsByKind) {
    struct Case {
        const char* name;
        int32_t quit, soft, exit, result, deluxe;
        FrameOutcome outcome;
        bool frontend, deluxe_exit;
    };
    const Case cases[] = {
        {"quit", 1, 0, 0, 0, 0, FrameOutcome::CycleEnd, false, false},
        {"quit with exit", 1, 0, 1, 0, 0, FrameOutcome::CycleEnd, true, false},
        // A lost wireless game ends the cycle in the same frame; it clears the exit request.
        {"wireless -1", 0, 0, 1, -1, 0, FrameOutcome::CycleEnd, false, false},
        {"exit alone", 0, 0, 1, 0, 0, FrameOutcome::Next, false, false},
        {"edition program", 0, 0, 0, 0, 1, FrameOutcome::Next, false, true},
    };
    for (const Case& c : cases) {
        static FrameOutcome outcome;
        pending::loop_calls.clear();
        quit_request = c.quit;
        soft_reset_request = c.soft;
        exit_request = c.exit;
        net_result_word = c.result;
        edition_program_request = c.deluxe;
        outcome = FrameOutcome::Next;
        const console::RunResult r = run_on_disc([] { outcome = engine_frame(); });
        // Leaving for the front end starts its program, which ends the run.
        EXPECT_EQ(r.end == console::RunEnd::ProgramStart, c.frontend) << c.name << ": " << r.message;
        if (!c.frontend) {
            EXPECT_EQ(outcome, c.outcome) << c.name;
        }
        EXPECT_EQ(called("deluxe_exit"), c.deluxe_exit) << c.name;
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
    pending::shared_seed = 0x1234;
    random_state = 451;
    random_call_count = 77;
    game_flow.frame_count = 500;
    speed_pattern_pos = 6;
    run_on_disc([] { engine_frame(); });
    EXPECT_EQ(net_result_word, 0);
    EXPECT_EQ(net_result_companion, 0);
    EXPECT_EQ(random_state, 0x1234);
    EXPECT_EQ(random_call_count, 0u);
    EXPECT_EQ(game_flow.frame_count, 0);
    EXPECT_EQ(speed_pattern_pos, 0);
    EXPECT_TRUE(called("side_match_stats_clear"));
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
        pending::loop_calls.clear();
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

void ask_restart() { restart_request = 1; }

TEST_F(LoopTest, ARestartRequestRunsTheFullResetAgain) {
    static FrameOutcome outcome;
    run_on_disc([] {
        engine_cycle_begin();
        pending::boot_frame = ask_restart;
        outcome = engine_frame();
        pending::boot_frame = nullptr;
        EXPECT_EQ(game_thread_slots[0].thread, 0) << "the tasks are killed";
        pending::loop_calls.clear();
        sound_state.program_bytes[0] = 1;  // a bank in slot 0
        engine_outer_pass();
    });
    EXPECT_EQ(outcome, FrameOutcome::Restart);
    EXPECT_EQ(frame_swap_flag, 0);
    EXPECT_EQ(sound_state.program_bytes[0], 0) << "the reset after a restart stops the engine's sound";
    EXPECT_EQ(boot_state, 0);
    EXPECT_EQ(restart_request, 0);
    const Calls calls = pending::loop_calls;
    EXPECT_EQ(calls.front(), "graphics_reset 0") << "the outer pass is the full reset";
    EXPECT_EQ(calls.back(), "overlay_file_load 13");
}

}  // namespace
}  // namespace galvo

namespace galvo {
namespace {

int g_boot_frames = 0;

// The boot task's frames across cycles: the first asks for a quit with a soft
// reset, the second (in the next cycle) for a full restart, the third leaves.
void scripted_boot_frame() {
    switch (++g_boot_frames) {
        case 1: ask_quit_and_soft_reset(); break;
        case 2: ask_restart(); break;
        default: console::ExitGame();
    }
}

TEST_F(LoopTest, MainRunsStartResetCyclesAndFramesInTheirNesting) {
    g_boot_frames = 0;
    pending::boot_frame = scripted_boot_frame;
    const console::RunResult r = run_on_disc([] {
        char* argv[] = {nullptr};
        engine_main(0, argv);
    });
    EXPECT_EQ(r.end, console::RunEnd::GameExit) << r.message;
    EXPECT_EQ(g_boot_frames, 3);

    const Calls start = {"callback_thread_start", "load_system_modules", "module_startup 0",
                         "loading_screen_set_step", "loading_screen_step", "vibration_reset"};
    const auto reset = [](bool after_restart) {
        Calls c = {"loading_screen_step", "graphics_reset 0", "card_init", "vibration_reset",
                   "psx_pad_init_buffers", "overlay_file_load 3", "overlay_file_load 13"};
        (void)after_restart;  // the engine's sound stop is seen in its bank slots, not here
        for (const char* s : {"loading_screen_step", "loading_screen_step"}) c.push_back(s);
        return c;
    };
    const Calls cycle = {"scene_set_menu_lock 0 -1", "draw_ofs_y2_set 0",   "game_state_clear",
                         "display_buffers_init",     "scene_manager_start", "loading_screen_step"};
    Calls frame_to_tasks = kFrameHead;
    frame_to_tasks.push_back("scene_set_menu_lock -1 1");
    const Calls frame_tail = {"screen_layers_draw", "vram_upload_flush"};
    const Calls soft_end = {"ending_text_stop", "scene_set_menu_lock 0 -1", "vibration_stop",
                            "shell_system_update"};

    Calls want;
    const auto add = [&want](const Calls& c) { want.insert(want.end(), c.begin(), c.end()); };
    add(start);
    add(reset(false));
    add(cycle);
    add(frame_to_tasks);  // frame 1: the boot task asks for the quit
    want.push_back("boot_task frame");
    add(frame_tail);
    add(frame_to_tasks);  // frame 2: the cycle ends through the system update
    add(soft_end);
    add(cycle);           // back to the reset loop, not the outer one
    add(frame_to_tasks);  // the boot task asks for a restart: the frame stops after the tasks
    want.push_back("boot_task frame");
    add(reset(true));     // the outer loop again
    add(cycle);
    add(frame_to_tasks);
    want.push_back("boot_task frame");
    EXPECT_EQ(pending::loop_calls, engine_calls(want));
}

}  // namespace
}  // namespace galvo
