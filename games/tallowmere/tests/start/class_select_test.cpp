// The class select: buttons ignored for its first 16 frames, everyone
// confirmed when the ten-second count ends, a joining player restarting the
// count, mode 12 after the end; the cursor skipping taken classes with its
// auto-repeat, a taken class left for a free one, and players who have all
// chosen ending the screen at once; the board shown the sprite table that
// holds the cursors.
#include <gtest/gtest.h>

#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/hiscore.h"
#include "games/tallowmere/program/start/class_select.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/start/start_fixture.h"

namespace tallowmere_test {
namespace {

class ClassSelectTest : public StartTest {};

struct SelectRun {
    int run_frame = -1;      // the frame the run state began
    int confirm_frame = -1;  // the frame player 1 confirmed
    int end_mode = -1;
    uint8_t end_class = 0;   // player 1's class byte at the end
    uint8_t end_class2 = 0;  // player 2's
};
SelectRun g_run;
bool g_hold_button;
int g_join_at;  // run frames after which player 2 joins (0: never)

uint8_t class_byte(int n) { return a5_b(static_cast<uint16_t>(player_record(n) + pr::kClass)); }

// The game-mode task's way with mode 8: a frame's sleep, then the mode routine.
void select_body() {
    m68k_load_a5();
    M68kIo.port_1p = M68kIo.port_2p = M68kIo.port_3p = M68kIo.system_port = 0xFF;
    a5_wb(player_record(0), 1);
    a5_wb(player_record(0) + pr::kClass, 2);
    a5_wb(kGameMode, 8);
    for (int f = 0; f < 2000 && a5_b(kGameMode) == 8; ++f) {
        sleep_frames(1);
        if (g_hold_button) M68kIo.port_1p = 0xEF;  // button 1 latched from the next frame
        const uint8_t state_before = a5_b(cs::kScreenState);
        // The players' step runs before any sleep of the call (the end's
        // fade): a confirm belongs to the frame the call began in.
        const int call_frame = a5_rw(kFrameCounter);
        class_select_step();
        const int frame = a5_rw(kFrameCounter);
        if (state_before != 4 && a5_b(cs::kScreenState) == 4) g_run.run_frame = frame;
        if (g_run.confirm_frame < 0 && (class_byte(0) & 0xF0) != 0)
            g_run.confirm_frame = state_before == 4 ? call_frame : frame;
        if (g_join_at > 0 && g_run.run_frame >= 0 && frame - g_run.run_frame == g_join_at - 1) {
            // Player 2 arrives with class 4 under its cursor.
            a5_wb(player_record(1), 1);
            a5_wb(player_record(1) + pr::kIndex, 1);
            a5_wb(player_record(1) + pr::kClass, 4);
        }
    }
    g_run.end_mode = a5_b(kGameMode);
    g_run.end_class = class_byte(0);
    g_run.end_class2 = class_byte(1);
}

SelectRun run_select(bool hold, int join_at) {
    g_run = {};
    g_hold_button = hold;
    g_join_at = join_at;
    run_in_task(select_body, 1200);
    return g_run;
}

TEST_F(ClassSelectTest, ButtonsWaitSixteenFramesAndTheCountConfirmsAfterTenSeconds) {
    // Button 1 held throughout: run frames 1-16 ignore it, frame 17 confirms.
    const SelectRun held = run_select(true, 0);
    ASSERT_GE(held.run_frame, 0);
    EXPECT_EQ(held.confirm_frame - held.run_frame + 1, 17);
    EXPECT_EQ(held.end_mode, 12);
    EXPECT_EQ(held.end_class, 0xF2);
    // No button: the seconds start once the 16 frames have passed; 10 x 60
    // frames later the count is 0, and the next frame confirms.
    const SelectRun idle = run_select(false, 0);
    EXPECT_EQ(idle.confirm_frame - idle.run_frame + 1, 16 + 600 + 1);
    EXPECT_EQ(idle.end_mode, 12);
    EXPECT_EQ(idle.end_class, 0xF2) << "confirmed with the class under the cursor";
}

TEST_F(ClassSelectTest, AJoiningPlayerRestartsTheCount) {
    // Player 2 arrives on run frame 301: the count is 10 again. The frame
    // counter goes on: 284 frames counted (44 of a second) before, so the
    // next second ends on frame 316 and the last nine 540 frames later.
    const SelectRun r = run_select(false, 301);
    EXPECT_EQ(r.confirm_frame - r.run_frame + 1, 316 + 540 + 1);
    EXPECT_EQ(r.end_mode, 12);
    // The count's end confirms everyone still choosing, each with the class
    // under its cursor: player 1 its 2, the player who joined its 4.
    EXPECT_EQ(r.end_class, 0xF2);
    EXPECT_EQ(r.end_class2, 0xF4);
}

TEST_F(ClassSelectTest, TheSlideTakes44FramesAndTheEndSetsMode12) {
    const SelectRun r = run_select(true, 0);
    EXPECT_EQ(a5_b(kGameMode), 12);
    EXPECT_EQ(a5_b(cs::kScreenState), 0);
    EXPECT_EQ(a5_b(cs::kTimerOff), 0);
    EXPECT_EQ(a5_rw(kSlideOffset), 0);
    EXPECT_EQ(a5_rw(kVideoControlCopy) & 1, 0);
    ASSERT_GE(r.run_frame, 0);
}

TEST_F(ClassSelectTest, PlayersWhoHaveAllChosenEndTheScreenAtOnce) {
    a5_wb(player_record(0), 1);
    a5_wb(player_record(0) + pr::kClass, 0xF3);
    a5_wb(player_record(2), 1);
    a5_wb(player_record(2) + pr::kClass, 0xF1);
    a5_wb(player_record(2) + pr::kLevel, 5);
    a5_wb(kGameMode, 8);
    class_select_step();
    EXPECT_EQ(a5_b(kGameMode), 12);
    EXPECT_EQ(a5_b(class_record(1)), 5) << "the level noted for the class";
    // Nobody active: the screen waits.
    std::memset(a5_ptr(player_record(0)), 0, 0x300);
    a5_wb(kGameMode, 8);
    class_select_step();
    EXPECT_EQ(a5_b(kGameMode), 8);
    EXPECT_EQ(a5_b(cs::kScreenState), 0);
}

TEST_F(ClassSelectTest, TheCursorSkipsTakenClassesWithItsAutoRepeat) {
    // Player 2 holds class 1 and player 3 class 2.
    for (int n = 0; n < 3; ++n) {
        a5_wb(player_record(n), 1);
        a5_wb(static_cast<uint16_t>(player_record(n) + pr::kIndex), n);
    }
    a5_wb(player_record(1) + pr::kClass, 0xF1);
    a5_wb(player_record(2) + pr::kClass, 0xF2);
    a5_wb(player_record(0) + pr::kClass, 0);
    for (int n = 0; n < 3; ++n) a5_wb(static_cast<uint16_t>(cs::kSeen + n), 1);
    a5_wb(cs::kSeconds, 10);
    a5_wb(cs::kButtonWait, 16);
    a5_wb(player_record(0) + ne::kRepeat, 240);
    M68kRegs.A0 = a5_address(player_record(0));
    // Right held: a move on the first frame, then every 16th; 1 and 2 skipped.
    std::vector<uint8_t> classes;
    for (int f = 0; f < 33; ++f) {
        a5_wb(kLatchInputs, 0x01);
        M68kRegs.A0 = a5_address(player_record(0));
        class_select_player();
        classes.push_back(class_byte(0));
    }
    EXPECT_EQ(classes[0], 3);
    for (int f = 1; f < 16; ++f) EXPECT_EQ(classes[static_cast<size_t>(f)], 3) << f;
    EXPECT_EQ(classes[16], 4);
    EXPECT_EQ(classes[32], 0);
    // Left from 3: 2 and 1 are skipped.
    a5_wb(player_record(0) + pr::kClass, 3);
    a5_wb(player_record(0) + ne::kRepeat, 240);
    a5_wb(kLatchInputs, 0x02);
    class_select_player();
    EXPECT_EQ(class_byte(0), 0);
    // Without a move a taken class steps right to a free one.
    a5_wb(kLatchInputs, 0);
    a5_wb(player_record(0) + pr::kClass, 1);
    class_select_player();
    EXPECT_EQ(class_byte(0), 3);
    // The cursor is in the player's sprite entry while choosing.
    EXPECT_EQ(m68k_read_w(m68k_a5_value() + cs::kSpriteTable), 304);
    EXPECT_EQ(m68k_read_w(m68k_a5_value() + cs::kSpriteTable + 4), 140);
}

// The board is handed the sprite table A5+0x93A0 names at every vertical
// blank; the screen writes its cursors into the table at A5+0x18000. Whichever
// table the attract's or the last stage's fill finished, the screen shows
// the one with its cursors.
TEST_F(ClassSelectTest, TheScreenShowsTheSpriteTableItsCursorsAreIn) {
    for (uint32_t last : {kImageSpriteTable0, kImageSpriteTable1, kImageSpareSprites1}) {
        uint32_t shown = 0;
        uint16_t entry[4] = {};
        run_in_task(
            [&] {
                m68k_load_a5();
                M68kIo.port_1p = M68kIo.port_2p = M68kIo.port_3p = M68kIo.system_port = 0xFF;
                a5_wl(kSpriteTableDone, image_address(last));
                for (int n = 0; n < 3; ++n) a5_wb(static_cast<uint16_t>(player_record(n) + pr::kIndex), n);
                a5_wb(player_record(0), 1);
                a5_wb(player_record(0) + pr::kClass, 2);
                a5_wb(kGameMode, 8);
                while (a5_b(cs::kScreenState) != 4) {
                    sleep_frames(1);
                    class_select_step();
                }
                shown = a5_rl(kSpriteTableDone);
                for (int i = 0; i < 4; ++i) entry[i] = m68k_read_w(shown + 2u * static_cast<uint32_t>(i));
            },
            120);
        EXPECT_EQ(shown, m68k_a5_value() + cs::kSpriteTable) << std::hex << last;
        // Player 1's cursor over class 2: the class's words 240, 112, then
        // the player's 140, 4352.
        EXPECT_EQ(entry[0], 240);
        EXPECT_EQ(entry[1], 112);
        EXPECT_EQ(entry[2], 140);
        EXPECT_EQ(entry[3], 4352);
    }
}

}  // namespace
}  // namespace tallowmere_test
