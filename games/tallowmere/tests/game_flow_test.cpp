// The game flow on slot 0x00: the boot task's set-up and its three permanent
// tasks, the game-mode task running modes 0, 4, 8 and 12 once a frame each
// with the object lists in their fixed order, game over's 180 frames before
// the attract task returns, the fast-forward task's quicker wake-ups, and the
// second start value of a wireless game.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/tallowmere/program/camera/camera_records.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/port/renderer/renderer.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "games/tallowmere/program/kernel/boot_text_screen.h"
#include "games/tallowmere/program/start/player_join.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/support/routine_log.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_lobby_state.h"

namespace tallowmere_test {
namespace {

struct RoutineLog {
    RoutineLog() { routine_log_keep(true); }
    ~RoutineLog() { routine_log_keep(false); }
};

// The flow over the stand-ins alone: the attract task sleeps instead of
// running the attract sequence (attract/).
struct NoTestCard {
    NoTestCard() { attract_stand_in(AttractStandIn::idle); }
    ~NoTestCard() { attract_stand_in(AttractStandIn::none); }
};

std::vector<std::string> names_in_frame(int frame) {
    std::vector<std::string> out;
    for (const RoutineCall& c : routine_log())
        if (c.frame == frame) out.push_back(c.name);
    return out;
}

int first_frame_of(const std::string& name) {
    for (const RoutineCall& c : routine_log())
        if (c.name == name) return c.frame;
    return -1;
}

TEST(GameFlow, BootTaskSetsUpAndStartsThePermanentTasks) {
    const ProgramState kept;
    const NoTestCard no_card;
    const RoutineLog log;
    const console::RunResult r = run_kernel(nullptr, 3);  // the program's own boot task
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    for (uint8_t slot : {0x00, 0x40, 0xE0, 0xF0}) EXPECT_NE(task_slot(slot).state, kTaskFree) << int{slot};
    for (uint8_t slot : {0x10, 0x20, 0x30, 0x50, 0x60, 0x70}) EXPECT_EQ(task_slot(slot).state, kTaskFree) << int{slot};
    EXPECT_EQ(a5_rw(kVersionWord), 0x0101);
    EXPECT_EQ(a5_b(kFadeMask), 15);
    EXPECT_EQ(M68kIo.layer_control, 0x12F8);
    EXPECT_EQ(a5_rw(kLayerControlCopy), 0x12F8);
    EXPECT_EQ(a5_rw(kVideoControlCopy), 14);
    // The attract task runs on slot 0x00 itself; the credit and panel tasks on
    // theirs, in the same scan (later slots).
    const std::vector<std::string> first = names_in_frame(1);
    const std::vector<std::string> want = {"attract_task"};
    EXPECT_EQ(first, want);
}

TEST(GameFlow, ResetLeavesABlankTextLayerInTheTextColours) {
    const ProgramState kept;
    const NoTestCard no_card;
    run_kernel(nullptr, 2);
    for (uint32_t cell = 0; cell < 4096; ++cell) {
        uint16_t code, attribute;
        std::memcpy(&code, image_ptr(kImageScroll1Map + cell * 4), 2);
        std::memcpy(&attribute, image_ptr(kImageScroll1Map + cell * 4 + 2), 2);
        ASSERT_EQ(code, 0xC020) << "cell " << cell;
        ASSERT_EQ(attribute, 0) << "cell " << cell;
    }
    uint16_t colours[16];
    std::memcpy(colours, image_ptr(kImagePalette + 0x400), sizeof colours);
    EXPECT_EQ(colours[8], 0xFFFF);   // white
    EXPECT_EQ(colours[15], 0xF000);  // black
    EXPECT_EQ(colours[0], 0xF00A);
    EXPECT_EQ(M68kIo.palette_ram, image_address(kImagePalette));
    // The reset's board set-up.
    EXPECT_EQ(M68kIo.sprite_table, image_address(kImageSpriteTable0));
    EXPECT_EQ(M68kIo.scroll2_map, image_address(kImageScroll2Map));
    EXPECT_EQ(a5_b(0x93A4), 1);
}

// The frames one whole fade of every bank takes, a step a frame, in a task.
int g_fade_frames = -1;

void fade_boot() {
    a5_wb(kFadeMask, 15);
    a5_ww(kFadeFrames, 1);
    const int before = a5_rw(kFrameCounter);
    palette_fade_out16();
    g_fade_frames = a5_rw(kFrameCounter) - before;
    for (;;) sleep_frames(0);
}

void mode_task_boot() {
    // Random words whose low two bits give the game's two start parameters.
    a5_ww(kRandom24, 0x1236);
    a5_ww(kRandom16, 0x0007);
    // The cameras of a game before: cleared by the game's start.
    a5_wl(0x9288, 0x01230000u);
    a5_wl(0x930C, 0x00450000u);
    // Player 1 in the game with its class already chosen: the class selection
    // ends at once (a whole fade out) and play begins.
    a5_wb(kActivePlayerMask, 1);
    a5_wb(0x9400, 1);
    a5_wb(0x9400 + 54, 0xF2);
    game_mode_task();
}

TEST(GameFlow, GameModeTaskRunsOneModeAFrame) {
    const ProgramState kept;
    const RoutineLog log;
    g_fade_frames = -1;
    run_kernel(fade_boot, 60);
    ASSERT_GE(g_fade_frames, 0);
    run_kernel(mode_task_boot, 9 + g_fade_frames);
    // The task sleeps a frame before each mode: mode 0 in frame 2, 4 in 3,
    // 8 in 4 (the class selection, whose player has chosen: its end fades
    // out), then play from the frame after the fade, once each frame. The
    // object lists and the cameras are real (lists/list_life_test.cpp).
    EXPECT_EQ(names_in_frame(2), std::vector<std::string>{});
    EXPECT_EQ(names_in_frame(3), std::vector<std::string>{"stage_tables_setup"});
    EXPECT_EQ(names_in_frame(4), std::vector<std::string>{});
    const int first_play = 5 + g_fade_frames;
    // The players' attachment and attack runners are real too: play frames
    // call no stand-in, and player 1's attachment slot has been made.
    EXPECT_EQ(names_in_frame(first_play - 1), std::vector<std::string>{});
    for (int frame = first_play; frame <= first_play + 3; ++frame)
        EXPECT_EQ(names_in_frame(frame), std::vector<std::string>{}) << "frame " << frame;
    EXPECT_EQ(a5_b(0x9700), 1);
    EXPECT_EQ(a5_b(kGameMode), 12);
    EXPECT_EQ(a5_b(kPlayByte), 1);
    EXPECT_EQ(a5_b(kStartParameter1), 2);
    EXPECT_EQ(a5_b(kStartParameter2), 3);
    EXPECT_EQ(a5_rl(0x9288), 0u);
    EXPECT_EQ(a5_rl(0x930C), 0u);
    for (uint8_t slot : {0x50, 0x60, 0x70}) EXPECT_NE(task_slot(slot).state, kTaskFree) << int{slot};
}

// The common stage set-up clears the stage's flags: the word A5+0x8F36, the
// byte A5+0x8F39 and the words A5+0x8F3A to A5+0x8F44; the second start
// parameter A5+0x8F38 stays, and so does what lies around them.
TEST(GameFlow, TheStageSetUpClearsTheStageFlagsAndKeepsTheSecondStartParameter) {
    const ProgramState kept;
    const RoutineLog log;
    std::memset(a5_ptr(kPlayersHidden), 0x5A, 0x14);
    stage_setup_all();
    for (uint16_t cell = 0x8F34; cell < 0x8F48; ++cell) {
        const bool cleared = (cell >= 0x8F36 && cell <= 0x8F37) || cell == 0x8F39 || (cell >= 0x8F3A && cell <= 0x8F45);
        EXPECT_EQ(a5_b(cell), cleared ? 0 : 0x5A) << std::hex << cell;
    }
}

// The stage set-up of game mode 4 (after the route map) starts both camera
// records anew: their state 0, so that the stage's own camera start runs.
TEST(GameFlow, TheStageSetUpStartsTheCamerasAnew) {
    const ProgramState kept;
    const RoutineLog log;
    for (uint16_t c : {kCamera1, kCamera2}) {
        a5_wb(c + cam::kState, 2);
        a5_wl(c + cam::kX, 215u << 16);
        a5_wl(c + cam::kY, 159u << 16);
    }
    a5_ww(kGameMode, 4);
    stage_setup();
    EXPECT_EQ(a5_b(kGameMode), 8);
    for (uint16_t c : {kCamera1, kCamera2}) {
        EXPECT_EQ(a5_b(c + cam::kState), 0) << std::hex << c;
        EXPECT_EQ(a5_rl(c + cam::kX), 0u);
        EXPECT_EQ(a5_rl(c + cam::kY), 0u);
    }
}

// The game's two start values: the first from the random word A5+0x8F24,
// the second from A5+0x8F16 in a local game and from the session number every
// console of a wireless game took from the host in the lobby (AND 3 both).
TEST(GameFlow, AWirelessGameTakesItsSecondStartValueFromTheSessionNumber) {
    const ProgramState kept;
    const NetLobbyState lobby = net_lobby();
    struct Case {
        int32_t play_mode;
        uint16_t session;
        uint8_t second;
    };
    for (const Case c : {Case{0, 0x1236, 3}, Case{1, 0x1236, 2}, Case{1, 0x2471, 1}}) {
        SCOPED_TRACE(testing::Message() << "play mode " << c.play_mode << " session " << c.session);
        uint8_t first = 0xFF, second = 0xFF;
        {
            SystemDataRef sd;
            sd->playMode = c.play_mode;
        }
        run_in_task(
            [&] {
                m68k_load_a5();
                net_lobby().received_session_number = c.session;
                a5_ww(kRandom24, 0x1235);
                a5_ww(kRandom16, 0x0007);
                game_start();
                first = a5_b(kStartParameter1);
                second = a5_b(kStartParameter2);
            },
            3);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, c.second);
    }
    SystemDataRef sd;
    sd->playMode = 0;
    net_lobby() = lobby;
}

int g_over_frame = -1;

void game_over_boot() {
    M68kRegs.D0 = 0x50;
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(player_join_task));
    task_create();
    std::memset(a5_ptr(kGameFlowBlock), 0x5A, kGameFlowBlockBytes);
    a5_wb(kGameMode, 20);
    g_over_frame = a5_rw(kFrameCounter);
    game_over();
}

TEST(GameFlow, GameOverWaits180FramesThenTheAttractTaskReturns) {
    const ProgramState kept;
    const NoTestCard no_card;
    g_fade_frames = -1;
    run_kernel(fade_boot, 60);
    ASSERT_GE(g_fade_frames, 0);
    const RoutineLog log;
    g_over_frame = -1;
    run_kernel(game_over_boot, 190 + 3 * g_fade_frames);
    ASSERT_EQ(g_over_frame, 1);
    // Three whole fades (out; in, then the wait; out) and the 180 frames.
    EXPECT_EQ(first_frame_of("attract_task"), g_over_frame + 180 + 3 * g_fade_frames);
    for (uint32_t i = 0; i < kGameFlowBlockBytes; ++i) ASSERT_EQ(a5_b(kGameFlowBlock + i), i == 8 ? 1 : 0) << i;
    EXPECT_EQ(task_slot(0x50).state, kTaskFree);
    EXPECT_EQ(M68kIo.layer_control, 0x12F8);
}

// With a player's record active and square held, the fast-forward task lowers
// every sleep count once more each pass: a sleep of 20 frames ends within the
// fifth frame instead of the twenty-first.
int g_woke_frame = -1;

void long_sleeper() {
    sleep_frames(20);
    g_woke_frame = a5_rw(kFrameCounter);
    for (;;) sleep_frames(0);
}

void fast_forward_boot() {
    a5_wb(0x9400, 1);                  // player 1's record active
    a5_wb(kFastForwardEnable, 1);
    M68kIo.port_1p = static_cast<uint8_t>(~0x10);  // square held (active low) from frame 2
    M68kRegs.D0 = 0xF0;
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(fast_forward_task));
    task_create();
    M68kRegs.D0 = 0x10;
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(long_sleeper));
    task_create();
    for (;;) sleep_frames(0);
}

TEST(GameFlow, FastForwardWakesSleepersFaster) {
    const ProgramState kept;
    g_woke_frame = -1;
    run_kernel(fast_forward_boot, 30);
    // Frame 1: the sleeper (slot 0x10) sleeps 20 and nothing is held yet;
    // from frame 2 square is latched: the vertical blank takes one off and the
    // fast-forward task one in each of the frame's five scans: 14 after frame
    // 2, 8 after frame 3, 2 after frame 4; frame 5: the blank, then scan 1
    // reaches 0, and the sleeper runs in frame 5.
    EXPECT_EQ(g_woke_frame, 5);
    EXPECT_EQ(a5_b(kFastForwardEnable), 1);
    // A fast-forward task that returns every pass keeps its stack where it was.
    EXPECT_EQ(task_slot(0xF0).saved_a7, task_slot(0xF0).stack_top);
}

}  // namespace
}  // namespace tallowmere_test
