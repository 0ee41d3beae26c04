// The ends of a move on both paths, and the move-end choices of the pad and
// the computer with the ends they run.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/tests/states/states_guard.h"

namespace galvo {
namespace {

using MoveEndsTest = StatesGuard;

// In a normal move.
void attacking(FighterRecord& f) {
    // The fields are deliberately filled with values other than those a finished move has, so a
    // later 0 proves that the end cleared them. Action 5 with step 3 also serves as the mark of a
    // fighter that no end has touched.
    f.action() = 5, f.step = 3, f.substep() = 2, f.attacking = 1, f.air_attacking = 1;
    f.cancel_window = 4, f.shake_offset() = 6, f.dir_input() = 1, f.walk_dir = 1;
    f.frame_timer() = 20;
}

TEST_F(MoveEndsTest, BackToStandingRunsTheStandingStepAtOnce) {
    struct Case {
        const char* what;
        uint8_t rules;
        uint16_t buttons;
        int8_t cancel_after;
        uint8_t other_wanted;  // the other side's facing target after the end
    } const cases[] = {
        {"GALVO rules: both facing targets set again", 2, 0, 0, 0},
        {"QZ3 rules: the cancel window and facing targets left alone", 0, 0, 4, 1},
        {"a direction held: the walk starts", 2, kButtonRight, 0, 0},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        attacking(f);
        // The edition and buttons are set before the end because it runs the standing step in the
        // same call, which already reads them.
        f.rules_edition() = c.rules, f.buttons = c.buttons;
        fighters[1].facing_wanted = 1;  // side 1 stands right of side 0: its target is 0
        player_to_stand();
        EXPECT_EQ(f.action(), 0) << c.what;
        EXPECT_EQ(f.step, 1) << c.what;
        EXPECT_EQ(f.substep(), 0) << c.what;
        EXPECT_EQ(f.attacking, 0) << c.what;
        EXPECT_EQ(f.air_attacking, 0) << c.what;
        EXPECT_EQ(f.shake_offset(), 0) << c.what;
        // attacking() opened the window at 4. GALVO rules close it to 0, and the 4 surviving under
        // QZ3 rules shows that the end skips it there.
        EXPECT_EQ(f.cancel_window, c.cancel_after) << c.what;
        EXPECT_EQ(fighters[1].facing_wanted, c.other_wanted) << c.what;
        // The choice ran: the held direction, the walk from bit 1 of walk_dir.
        EXPECT_EQ(f.dir_input(), c.buttons ? 1 : 3) << c.what;
        // Both fields started at 1, so the 3 found with nothing held can only come from the
        // standing step having run inside the call.
        EXPECT_EQ(f.walk_dir, f.dir_input()) << c.what;
    }
}

TEST_F(MoveEndsTest, ABufferedSpecialStartsAtTheMovesEnd) {
    struct Case {
        const char* what;
        uint8_t rules, buffered;
        int32_t starts;
        // The facing column is compared only where the special starts. There the fighter takes its
        // wanted facing of 0 along with action 6.
        uint8_t action, facing;
    } const cases[] = {
        {"buffered and started: the special, facing as wanted", 2, 1, 1, 6, 0},
        {"buffered, the character declines", 2, 1, 0, 0, 1},
        {"not buffered", 2, 0, 1, 0, 1},
        {"QZ3 rules keep no buffer", 0, 1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        attacking(f);
        f.rules_edition() = c.rules, f.special_buffered = c.buffered;
        f.facing = 1, f.facing_wanted = 0;
        f.set_x_px(300);  // right of the opponent: the facing update keeps the target 0
        // The answer stands for the character's choice: 1 starts the special, 0 declines and the
        // end goes on to standing.
        state_answers = {{"move_end_check", c.starts}};
        state_calls.clear();
        player_to_stand();
        EXPECT_EQ(f.action() == 6, c.action == 6) << c.what;
        if (c.action == 6) {
            EXPECT_EQ(f.facing, c.facing) << c.what;
        }
        if (c.rules != 0) {
            // The buffer is used up even when the character declines, so a refused special is not
            // offered again at a later end.
            EXPECT_EQ(f.special_buffered, 0) << c.what;
        }
        // The character is asked only when a special is buffered and the rules keep a buffer. The
        // third row answers 1 but is never asked.
        EXPECT_EQ(called("move_end_check"), c.rules != 0 && c.buffered) << c.what;
    }
}

TEST_F(MoveEndsTest, TheOtherEnds) {
    FighterRecord& f = f0();
    attacking(f);
    f.buttons = kButtonDown;
    player_to_crouch();
    EXPECT_EQ(f.action(), 1);
    EXPECT_EQ(f.step, 0);
    EXPECT_EQ(anim_set(f), 2);
    EXPECT_EQ(anim_variant(f), 2);

    // The move is set up again before each end, since the previous one cleared the very fields
    // under test.
    attacking(f);
    f.buttons = 0;
    player_to_crouch_rise();
    EXPECT_EQ(f.action(), 1);
    EXPECT_EQ(f.step, 1);
    EXPECT_EQ(anim_set(f), 3);

    attacking(f);
    // The guard end takes its step from the frame showing, not from the buttons: a crouching frame
    // gives step 2, a standing one step 0.
    f.anim = crouching_frame();
    player_to_guard();
    EXPECT_EQ(f.action(), 4);
    EXPECT_EQ(f.step, 2);
    attacking(f);
    f.anim = standing_frame();
    player_to_guard();
    EXPECT_EQ(f.step, 0);

    attacking(f);
    f.set_y_px(40);
    // The watch has to begin before the landing so that its sound is counted.
    sounds_watch();
    player_to_landing();
    EXPECT_EQ(f.action(), 2);
    EXPECT_EQ(f.step, 2);
    EXPECT_EQ(f.airborne, 0);
    EXPECT_EQ(f.attacking, 0);
    EXPECT_EQ(f.count(), 6) << "set to 7, and the landing step ran at once";
    EXPECT_EQ(anim_set(f), 5);
    EXPECT_EQ(sounds_47(), 1);

    attacking(f);
    player_move_end_fall();
    EXPECT_EQ(f.action(), 2);
    EXPECT_EQ(f.step, 1);
    // The fall end supplies the downward pull itself, as attacking() leaves ay alone.
    EXPECT_EQ(f.ay, 72);
    EXPECT_EQ(f.cancel_window, 0);
    EXPECT_EQ(f.shake_offset(), 0);
}

TEST_F(MoveEndsTest, AMoveEndsCrouchingWhenTheFrameSaysSo) {
    struct Case {
        bool crouching;
        uint8_t action;
    } const cases[] = {{false, 0}, {true, 1}};
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        attacking(f);
        // Down is held along with the crouching frame, because a crouch with down released would
        // begin to stand up.
        f.buttons = c.crouching ? kButtonDown : 0;
        f.anim = c.crouching ? crouching_frame() : standing_frame();
        player_end_by_frame();
        EXPECT_EQ(f.action(), c.action) << c.crouching;
        // The first end may have put another animation on, so the frame that decides is restored
        // before the second end is tried.
        f.anim = c.crouching ? crouching_frame() : standing_frame();
        attacking(f);
        player_move_end();
        EXPECT_EQ(f.action(), c.action) << c.crouching << ": the same end";
    }
}

TEST_F(MoveEndsTest, AComputerFighterGoesToItsOwnEntries) {
    FighterRecord& f = f0();
    f.pad_driven = 0;
    attacking(f);
    f.cpu_attack_request = 1, f.cpu_repeat = 1;
    f.anim = crouching_frame();
    // Both start at 0, so the values checked after the call were set by the crouch entry.
    cpu_step_again = 0, f.cpu_walk_dir = 0;
    player_move_end_crouch();
    EXPECT_EQ(f.cpu_attack_request, 0);
    EXPECT_EQ(f.cpu_repeat, 0);
    EXPECT_EQ(f.action(), 1);
    EXPECT_EQ(anim_set(f), 2);
    EXPECT_EQ(cpu_step_again, 1) << "the computer's step loop runs again";
    EXPECT_EQ(f.cpu_walk_dir & 2, 2) << "the resume policy stops the walk";

    attacking(f);
    state_calls.clear();
    // attacking() leaves dir_input at 1, so finding 3 below means the computer's standing step
    // copied this walk.
    f.cpu_walk_dir = 3;
    player_move_end_stand();
    EXPECT_EQ(f.action(), 0);
    EXPECT_EQ(f.attacking, 0);
    EXPECT_EQ(f.dir_input(), 3) << "no opportunity: the computer's standing step takes its walk";
    EXPECT_EQ(f.ai_level, 0);

    // Opportunity kind 0 enabled with a chance that always holds: the
    // recovery's end starts its reaction (level 3).
    static uint32_t always[5 * 32];
    std::fill(std::begin(always), std::end(always), 0xFFFFFFFFu);
    // The table word holds a 32-bit reference to the array, not its contents, so the array is
    // static and stays valid for as long as the word is read.
    hot_state().fighter_table[0].words[23] = console::Ref32<const uint32_t>(always).raw();
    f.cpu_opp_check_kind = 0, f.ai_react_enable[0] = 1;
    attacking(f);
    f.anim = crouching_frame();
    state_calls.clear();
    player_move_end();  // on a crouching frame: the crouch entry
    EXPECT_EQ(f.action(), 1);
    f.anim = standing_frame();
    // The level and the started mark are cleared between the two ends, so the level 3 expected
    // below comes from the standing end alone.
    f.ai_level = 0, f.ai_opp_started = 0;
    attacking(f);
    player_move_end();
    EXPECT_EQ(f.action(), 0);
    EXPECT_EQ(f.ai_level, 3) << "the opportunity reaction took over";
}

TEST_F(MoveEndsTest, ThePadsMoveEndChoice) {
    struct Case {
        const char* what;
        int8_t winner;
        int16_t y;
        uint8_t wanted, kind;
        uint16_t buttons;
        // The return value says whether the move ends, and the code says how. The code is written
        // even when the move goes on, 5 for a crouching move and 4 for a standing one, so it means
        // something only after a return of 1.
        int32_t ends;
        int8_t code;
    } const cases[] = {
        {"round decided", 1, 60, 0, 0, 0, 1, 1},
        {"in the air", 0, 60, 0, 0, 0, 1, 6},
        {"a turn needed", 0, 40, 0, 0, 0, 1, 2},
        {"crouching move, up: a jump", 0, 40, 1, 1, kButtonUp, 1, 4},
        {"crouching move, nothing held: rise", 0, 40, 1, 1, 0, 1, 5},
        {"crouching move, down held: goes on", 0, 40, 1, 1, kButtonDown, 0, 5},
        {"standing move, down: crouch", 0, 40, 1, 0, kButtonDown, 1, 3},
        {"standing move, up: jump", 0, 40, 1, 0, kButtonUp, 1, 4},
        {"standing move, nothing: goes on", 0, 40, 1, 0, 0, 0, 4},
    };
    // The first three rows fix the order: the round's end, then the air, then the turn. The first
    // row meets all three conditions and gives 1, the second meets the last two and gives 6. The
    // crouching step differs, as there the fall comes before a decided round.
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        round_work.round_winner = c.winner;
        // attack_kind picks the set of choices: with nothing held, kind 1 rises while kind 0 goes
        // on.
        f.set_y_px(c.y), f.facing = 1, f.facing_wanted = c.wanted, f.attack_kind = c.kind, f.buttons = c.buttons;
        EXPECT_EQ(ground_recovery_choose(), c.ends) << c.what;
        EXPECT_EQ(f.recover_code, c.code) << c.what;
    }
}

TEST_F(MoveEndsTest, ThePadsEndsByCode) {
    struct Case {
        int8_t code;
        const char* routine;
        uint8_t action, step;
        int16_t vy;  // 1824: character 0's straight-up jump, nothing held
    } const cases[] = {
        {0, "", 0, 1, 0},
        {1, "", 9, 0, 0},  // the round-end entry: no winner yet counts as lost
        {2, "", 3, 0, 0},
        {3, "", 1, 0, 0},
        {4, "", 2, 0, 1824},
        {5, "", 1, 1, 0},
        {6, "", 2, 1, 0},
        {7, "", 5, 3, 0},  // no such end
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        attacking(f);
        // Only the turn needs a facing to correct. For the other codes the facings agree, so that
        // an entry which runs its step at once does not turn away.
        f.facing = 1, f.facing_wanted = c.code == 2 ? 0 : 1, f.buttons = 0, f.recover_code = c.code;
        // The speeds are cleared so that the 1824 expected for code 4 is the jump's own and the 0
        // of the other rows is not left over from the case before.
        f.character = 0, f.vx = f.vy = f.ax = 0;
        state_calls.clear();
        ground_recovery_run();
        EXPECT_EQ(f.action(), c.action) << int(c.code);
        EXPECT_EQ(f.step, c.step) << int(c.code);
        EXPECT_EQ(f.vy, c.vy) << int(c.code);
        EXPECT_EQ(f.vx, 0) << int(c.code);
        if (*c.routine) {
            EXPECT_TRUE(called(c.routine)) << int(c.code);
        }
    }
}

TEST_F(MoveEndsTest, TheComputersMoveEndChoice) {
    struct Case {
        const char* what;
        // The computer's choice goes by the frame shown, where the pad's goes by attack_kind. On a
        // crouching frame the pending turn of rows two to four is passed over, and a jump beats a
        // crouch. On a standing frame the turn comes first, and a crouch beats a jump.
        bool crouching, opp_crouching;
        int8_t winner;
        uint8_t wanted, jump, crouch, watch_low;
        int32_t ends;
        int8_t code;
        uint8_t crouch_after;
    } const cases[] = {
        {"crouching frame, round decided", true, false, 1, 1, 1, 1, 0, 1, 1, 1},
        {"crouching frame, jump requested", true, false, 0, 0, 1, 1, 0, 1, 4, 1},
        {"crouching frame, crouch kept: goes on", true, false, 0, 0, 0, 1, 0, 0, 5, 1},
        {"crouching frame, nothing: rise", true, false, 0, 0, 0, 0, 0, 1, 5, 0},
        {"standing frame, a turn", false, false, 0, 0, 1, 1, 0, 1, 2, 1},
        {"standing frame, crouch requested", false, false, 0, 1, 1, 1, 0, 1, 3, 1},
        {"watching low against a crouching opponent", false, true, 0, 1, 1, 0, 1, 1, 3, 1},
        {"watching low, the opponent stands: jump", false, false, 0, 1, 1, 0, 1, 1, 4, 0},
        {"nothing: goes on", false, false, 0, 1, 0, 0, 0, 0, 4, 0},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        f.pad_driven = 0;
        f.anim = c.crouching ? crouching_frame() : standing_frame();
        // The opponent's frame matters only when watching low: a crouching opponent raises the
        // crouch request to 1, which then wins over the jump and gives code 3.
        fighters[1].anim = c.opp_crouching ? crouching_frame() : standing_frame();
        round_work.round_winner = c.winner;
        f.facing = 1, f.facing_wanted = c.wanted;
        f.cpu_jump_request = c.jump, f.cpu_crouch_request = c.crouch, f.ai_watch_low = c.watch_low;
        EXPECT_EQ(cpu_recovery_choose(), c.ends) << c.what;
        EXPECT_EQ(f.recover_code, c.code) << c.what;
        // The request itself is checked because the choice may change it, and the steps that
        // follow read it.
        EXPECT_EQ(f.cpu_crouch_request, c.crouch_after) << c.what;
    }
}

TEST_F(MoveEndsTest, TheComputersEndsByCode) {
    struct Case {
        int8_t code;
        // Code 6 leaves action 5, step 3 exactly as attacking() set them, so nothing ran for it.
        uint8_t action, step;
    } const cases[] = {
        {0, 0, 1}, {2, 3, 0}, {3, 1, 0}, {5, 1, 1}, {6, 5, 3},  // 6: the computer has no fall end
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        f.pad_driven = 0;
        attacking(f);
        f.facing = 1, f.facing_wanted = 0, f.recover_code = c.code;
        // The entries these ends lead to look at the requests, and one still set could carry the
        // fighter on into another action before the check.
        f.cpu_attack_request = f.cpu_guard_request = f.cpu_jump_request = f.cpu_crouch_request = 0;
        f.cpu_walk_dir = 2;
        cpu_recovery_run();
        EXPECT_EQ(f.action(), c.action) << int(c.code);
        EXPECT_EQ(f.step, c.step) << int(c.code);
    }
}

}  // namespace
}  // namespace galvo
