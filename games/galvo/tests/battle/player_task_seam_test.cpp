// The player task's seam: a side that does not play asks to join a fight
// with START; in the continue phase the continuing side counts its continue
// down and START continues; a side in game over leaves and lets the
// game-over caption show.
#include "games/galvo/engine/battle/player_task_seam.h"

#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/tests/battle/battle_seams_guard.h"

namespace {

using namespace galvo;
using PlayerTaskSeamTest = galvo_test::BattleSeamsGuard;

// Bits of the pressed mask, which frame_with puts in the third field of a PadState.
constexpr uint16_t kStart = 0x0800, kCross = 0x0040;

// Runs the player task for one frame. Both pads are rewritten on each call, so a press lasts a
// single frame unless the next call passes it again.
void frame_with(uint16_t pressed0, uint16_t pressed1) {
    pad_states[0] = PadState{0, 0, pressed0, 0};
    pad_states[1] = PadState{0, 0, pressed1, 0};
    player_task_frame();
}

// join is a mask of sides, 1 for side 0 and 2 for side 1: START on pad 2 while side 0 plays gives
// 2. The request is all that changes; active_sides must keep its value in each case.
TEST_F(PlayerTaskSeamTest, ASideThatDoesNotPlayAsksToJoinAnArcadeFight) {
    struct Case {
        const char* what;
        uint8_t kind, sides;
        uint16_t pressed0, pressed1;
        uint8_t join;
    } const cases[] = {
        {"START on pad 2 while side 0 plays", kPlayArcade, 1, 0, kStart, 2},
        {"START on pad 1 while side 1 plays", kPlayArcade, 2, kStart, 0, 1},
        {"START on the playing side's pad", kPlayArcade, 1, kStart, 0, 0},
        {"CROSS alone", kPlayArcade, 1, 0, kCross, 0},
        {"no side plays (the attract's START)", kPlayArcade, 0, kStart, kStart, 0},
        {"versus", kPlayVersus, 1, 0, kStart, 0},
    };
    // The flow state, mark and request are set afresh, so a request left by one case cannot pass
    // for the next one's.
    for (const Case& c : cases) {
        game_flow = GameFlowState{};
        game_flow.mode = 1, game_flow.phase = 2;
        game_over_mark = 0;
        join_request = 0;
        play_kind = c.kind;
        active_sides = c.sides;
        frame_with(c.pressed0, c.pressed1);
        EXPECT_EQ(join_request, c.join) << c.what;
        EXPECT_EQ(active_sides, c.sides) << c.what;
    }
}

TEST_F(PlayerTaskSeamTest, TheContinuingSideCountsNineUnitsOfEightyFrames) {
    game_flow = GameFlowState{};
    game_flow.mode = 1, game_flow.phase = 4, game_flow.step = 5;
    continuing_side = 1;
    continue_mask = 0;
    fighters[1].panel_active = 0, fighters[1].panel_state = 0, fighters[1].continued = 0;
    active_sides = 0, join_request = 0;
    // Step 4 replaces the 5 set above, to show that the countdown waits for step 5 even with
    // continuing_side already set.
    game_flow.step = 4;
    frame_with(0, 0);
    EXPECT_EQ(continue_mask, 0) << "not before the screen waits for it";
    game_flow.step = 5;
    frame_with(0, 0);
    EXPECT_EQ(continue_mask, 2) << "the countdown starts";
    // Starts at 1 because the frame that set the mask's bit counts too: 1 + 10 x 80 = 801. The
    // loop's limit of 2000 ends the test if the bit never clears.
    int frames = 1;
    while ((continue_mask & 2) && frames < 2000) frame_with(0, 0), ++frames;
    EXPECT_EQ(frames, 1 + 10 * 80) << "units 9 down to 0, then its end";
    EXPECT_EQ(fighters[1].continued, 0);
    // The mask is 0 both before a countdown and after it ran out, so this START on side 1's own
    // pad checks that the two are told apart.
    frame_with(0, kStart);
    EXPECT_EQ(continue_mask, 0) << "a countdown that ran out does not start again";
    EXPECT_EQ(join_request, 0);
}

TEST_F(PlayerTaskSeamTest, StartDuringTheCountdownContinues) {
    game_flow = GameFlowState{};
    game_flow.mode = 1, game_flow.phase = 4, game_flow.step = 5;
    continuing_side = 0;
    continue_mask = 0;
    fighters[0].panel_active = 0, fighters[0].panel_state = 0, fighters[0].continued = 0;
    active_sides = 0, join_request = 0;
    frame_with(0, 0);
    // 100 frames pass the first unit of 80 but stay far from the end at 800, so the countdown is
    // still running when START comes.
    for (int i = 0; i < 100; ++i) frame_with(0, 0);
    frame_with(0, kStart);
    EXPECT_EQ(continue_mask, 1) << "the other pad's START does not continue";
    // Unlike a join during a fight, continuing sets the side's bit in active_sides as well as in
    // join_request, within the same frame.
    frame_with(kStart, 0);
    EXPECT_EQ(continue_mask, 0);
    EXPECT_EQ(fighters[0].continued, 1);
    EXPECT_EQ(join_request, 1);
    EXPECT_EQ(active_sides, 1);
}

// The mark goes from 1 to 2 as the sides are cleared, even if none was in play. With the mark
// already 2, side 0 stays in active_sides: the leaving is done on the step from 1, not on each
// frame of phase 5.
TEST_F(PlayerTaskSeamTest, ASideInGameOverLeavesAndTheCaptionMayShow) {
    struct Case {
        const char* what;
        uint16_t mode, phase;
        uint8_t mark, sides;
        uint8_t mark_after, sides_after;
    } const cases[] = {
        {"game over begun with side 0 in play", 1, 5, 1, 1, 2, 0},
        {"game over begun with no side", 1, 5, 1, 0, 2, 0},
        {"game over's caption already up", 1, 5, 2, 1, 2, 1},
        {"a round, side 0 in play", 1, 2, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        game_flow = GameFlowState{};
        game_flow.mode = c.mode, game_flow.phase = c.phase;
        game_over_mark = c.mark;
        active_sides = c.sides;
        frame_with(0, 0);
        EXPECT_EQ(game_over_mark, c.mark_after) << c.what;
        EXPECT_EQ(active_sides, c.sides_after) << c.what;
    }
}

}  // namespace
