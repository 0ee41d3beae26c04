// The player runner: only active records are stepped, with their input
// bytes; the side-held count, the special wait, the protection's blink; the
// time-out that knocks down every player in control; sub-modes outside the
// handler lists; the stage's set-up of the players; and the players in the
// game flow's play frame on the kernel (a class-2 player walks in at 512).
#include <gtest/gtest.h>

#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/players/players_fixture.h"

namespace tallowmere_test {
namespace {

using PlayerRunner = PlayersTest;

TEST_F(PlayerRunner, OnlyActiveRecordsAreSteppedWithTheirOwnInputs) {
    const uint32_t a = player(0, 2), b = player(2, 2);
    const uint32_t idle = record_address(1);
    for (uint32_t p : {a, b, idle}) mode(p, 2, 0, 2, 0);
    set_pb(idle, pl::kActive, 0);
    input(0, kInRight, 0);
    input(1, kInRight, 0);
    input(2, kInLeft, 0);
    frame();
    EXPECT_EQ(pb(a, pl::kSubMode), 4);
    EXPECT_EQ(pb(b, pl::kSubMode), 4);
    EXPECT_EQ(pb(idle, pl::kSubMode), 0);
    input(0, kInRight, kInRight);
    input(2, kInLeft, kInLeft);
    frame();
    EXPECT_EQ(pws(a, pl::kVx), 512);
    EXPECT_EQ(pws(b, pl::kVx), -512);
}

TEST_F(PlayerRunner, TheSideHeldCountAndTheSpecialWaitRunEveryFrame) {
    const uint32_t p = player(0, 2);
    mode(p, 4, 16, 9, 0);  // a state no handler acts on
    set_pb(p, pl::kSpecialTimer, 3);
    struct Step {
        uint8_t now, last;
        int held, wait;
    };
    const Step kSteps[] = {{kInRight, 0, 0, 2},        {kInRight, kInRight, 1, 1}, {kInRight | kInUp, kInRight, 2, 0},
                           {kInLeft, kInRight, 0, 0},   {kInLeft, kInLeft, 1, 0},   {kInUp, kInLeft, 0, 0}};
    for (const Step& s : kSteps) {
        input(0, s.now, s.last);
        frame();
        EXPECT_EQ(pw(p, pl::kSideHeld), s.held);
        EXPECT_EQ(pb(p, pl::kSpecialTimer), s.wait);
    }
}

TEST_F(PlayerRunner, TheProtectionTimeBlinksThePlayerEveryFrameInPlayUnlessSteady) {
    struct Case {
        uint8_t mode, steady;
        std::vector<int> shown;  // +1 after frames 1-5
        int protect_left;
        int steady_left;
    };
    const Case kCases[] = {
        {2, 0, {0, 1, 0, 1, 1}, 0, 0},  // hidden and shown by turns for 3 frames, then shown
        {2, 1, {1, 1, 1, 1, 1}, 0, 0},  // steady: shown throughout, the mark cleared at the end
        {4, 0, {1, 1, 1, 1, 1}, 3, 0},  // out of play: the protection waits
    };
    for (const Case& k : kCases) {
        const uint32_t p = player(0, 2);
        mode(p, k.mode, 16, 9, 0);  // a sub-mode no handler acts on
        set_pb(p, pl::kProtect, 3);
        set_pb(p, pl::kSteady, k.steady);
        set_pb(p, pl::kVisible, 1);
        std::vector<int> shown;
        for (int i = 0; i < 5; ++i) {
            frame();
            shown.push_back(pb(p, pl::kVisible));
        }
        EXPECT_EQ(shown, k.shown) << "mode " << int{k.mode} << " steady " << int{k.steady};
        EXPECT_EQ(pb(p, pl::kProtect), k.protect_left);
        EXPECT_EQ(pb(p, pl::kSteady), k.mode == 2 ? 0 : k.steady);
    }
}

TEST_F(PlayerRunner, APlayerLeavingPlayIsClearedForTheContinueAndTheGameEases) {
    const uint32_t p = player(1, 3);
    const uint32_t other = player(0, 2);
    mode(other, 4, 16, 9, 0);
    mode(p, 6, 0, 0, 0);
    set_pb(p, pl::kClass, 0xA3);
    set_pb(p, pl::kLevel, 5);
    set_pl(p, pl::kX, 0x01230000);
    set_pl(p, pl::kY, 0x00100000);
    set_pl(p, pl::kZ, 0x00400000);
    set_pb(p, pl::kJoinShown, 1);
    a5_ww(kDifficultyWord, 9);   // the difficulty level
    a5_ww(0x200A, 2);   // its step
    a5_ww(0x2006, 8);   // its floor
    a5_ww(0x2010, 77);  // the change interval
    const uint16_t class_cell = static_cast<uint16_t>(0x1F00 + 32 * 3);
    a5_wb(class_cell, 4);
    frame();
    EXPECT_EQ(pb(p, pl::kActive), 0);
    EXPECT_EQ(pb(p, pl::kVisible), 0);
    EXPECT_EQ(plong(p, pl::kX), 0u);
    EXPECT_EQ(plong(p, pl::kY), 0u);
    EXPECT_EQ(plong(p, pl::kZ), 0u);
    EXPECT_EQ(pb(p, pl::kJoinShown), 0);
    EXPECT_EQ(pb(p, pl::kClass), 3);
    EXPECT_EQ(pb(p, pl::kJoinState), 8);
    EXPECT_EQ(pb(p, pl::kContinueCount), 11);
    EXPECT_EQ(a5_b(class_cell), 5);   // the class's best level
    EXPECT_EQ(a5_rw(kDifficultyWord), 8);      // 9 less the step 2, held at the floor 8
    EXPECT_EQ(a5_rw(0x2012), 77);     // the change timer restarted
    EXPECT_EQ(pb(other, pl::kActive), 1);
    frame();  // an inactive record is not stepped again
    EXPECT_EQ(a5_rw(kDifficultyWord), 8);
    EXPECT_EQ(pb(p, pl::kJoinState), 8);
}

TEST_F(PlayerRunner, WhenTheTimeIsUpEveryPlayerInControlIsKnockedDownWithoutVitality) {
    time_left(0);
    const uint32_t walking = player(0, 2), trapped = player(1, 2), entering = player(2, 2);
    mode(walking, 2, 4, 2, 0);
    mode(trapped, 2, 12, 2, 0);
    mode(entering, 0, 0, 2, 0);
    set_pb(entering, pl::kTimer, 50);
    sd->playMode = 0;  // a play is recorded
    recorder_->noMiss = 1;
    frame();
    for (uint32_t p : {walking, trapped}) {
        EXPECT_EQ(mode_of(p), (std::vector<int>{4, 12, 2, 0}));
        EXPECT_EQ(pw(p, pl::kVitality), 0);
    }
    EXPECT_EQ(pb(entering, pl::kMode), 0);
    EXPECT_EQ(pw(entering, pl::kVitality), 40);
    EXPECT_EQ(recorder_->noMiss, 0);
}

TEST_F(PlayerRunner, ATimerThatHasNotStartedTakesNoLife) {
    image_ptr(kImageStageTimer)[0] = 0;
    image_ptr(kImageStageTimer)[2] = 0;
    const uint32_t p = player(0, 2);
    mode(p, 2, 0, 2, 0);
    frames(5);
    EXPECT_EQ(pb(p, pl::kMode), 2);
    EXPECT_EQ(pw(p, pl::kVitality), 40);
}

TEST_F(PlayerRunner, ASubModeOutsideItsModesListRunsNothing) {
    struct Case {
        uint8_t m, s;
    };
    for (const Case c : {Case{0, 16}, Case{2, 16}, Case{4, 20}, Case{4, 2}, Case{8, 0}, Case{255, 4}}) {
        const uint32_t p = player(0, 2);
        mode(p, c.m, c.s, 0, 0);
        set_pl(p, pl::kX, 0x00500000);
        set_pw(p, pl::kVx, 512);
        input(0, kInRight | kInPush1, 0);
        frame();
        EXPECT_EQ(mode_of(p), (std::vector<int>{c.m, c.s, 0, 0})) << int{c.m} << " " << int{c.s};
        EXPECT_EQ(plong(p, pl::kX), 0x00500000u);
    }
}

TEST_F(PlayerRunner, TheStagesSetUpSendsEveryActivePlayerIntoTheStage) {
    const uint32_t a = player(0, 2), c = player(2, 1);
    const uint32_t idle = record_address(1);
    for (uint32_t p : {a, c, idle}) {
        mode(p, 0, 12, 2, 0);
        set_pw(p, pl::kAttackSteps, 3);
        set_pb(p, pl::kAttacksAlive, 2);
        set_pw(p, pl::kTrapTimer, 5);
    }
    set_pb(idle, pl::kActive, 0);
    players_setup();
    for (uint32_t p : {a, c}) {
        EXPECT_EQ(mode_of(p), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(pw(p, pl::kAttackSteps), 0);
        EXPECT_EQ(pb(p, pl::kAttacksAlive), 0);
        EXPECT_EQ(pw(p, pl::kTrapTimer), 0);
    }
    EXPECT_EQ(mode_of(idle), (std::vector<int>{0, 12, 2, 0}));
    EXPECT_EQ(pw(idle, pl::kAttackSteps), 3);
}

// The game flow from mode 0 with player 1 in the game (class 2) and the
// stage's time running; the frames the play frame has run the player.
std::vector<int16_t> g_x;
std::vector<uint32_t> g_mode;

void play_boot() {
    const uint32_t p = a5_address(player_record(0));
    set_pb(p, pl::kActive, 1);
    set_pb(p, pl::kClass, 0xF2);  // class 2, already chosen
    a5_wb(kActivePlayerMask, 1);             // player 1 in the game
    set_pb(p, pl::kLives, 2);
    set_pw(p, pl::kVitality, 40);
    image_ptr(kImageStageTimer)[2] = 50;
    M68kRegs.D0 = 0x20;
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(+[] {
        for (;;) {
            const uint32_t r = a5_address(player_record(0));
            if (a5_b(kGameMode) == 12) {
                g_x.push_back(pws(r, pl::kXPixel));
                g_mode.push_back(plong(r, pl::kMode));
            }
            M68kRegs.D0 = 1;
            task_sleep();
        }
    }));
    task_create();
    game_mode_task();
}

TEST(PlayersInTheGameFlow, APlayerWalksInAtFiveHundredAndTwelveAndTakesControl) {
    const ProgramState kept;
    g_x.clear();
    g_mode.clear();
    run_kernel(play_boot, 260);
    // Mode 12 is set as the class selection's fade out begins (the player has
    // chosen); until the first play frame the player waits with the stage set
    // up (entering). That frame sets the walk-in up at X -32, and 2 pixels a
    // frame follow for 96 frames.
    ASSERT_GE(g_x.size(), 100u);
    EXPECT_EQ(g_mode[0], player_mode_long(0, 0, 0, 0));
    size_t first = 0;
    while (first < g_mode.size() && g_mode[first] == player_mode_long(0, 0, 0, 0)) ++first;
    ASSERT_LE(first + 97, g_x.size());
    EXPECT_EQ(g_x[first], -32);
    EXPECT_EQ(g_mode[first], player_mode_long(0, 0, 2, 0));
    for (size_t i = 1; i <= 96; ++i) EXPECT_EQ(g_x[first + i], -32 + 2 * int(i)) << "play frame " << i;
    EXPECT_EQ(g_mode[first + 96], player_mode_long(0, 4, 2, 2));
    bool in_control = false;
    for (uint32_t m : g_mode) in_control |= (m & 0xFF) == kModeControl;
    EXPECT_TRUE(in_control);
}

}  // namespace
}  // namespace tallowmere_test
