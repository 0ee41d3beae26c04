// The round's judgement: clock, knock-outs, time over, draws and the special
// stages' results.
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/judge/judge.h"

#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/scores/round_clock.h"
#include "games/galvo/engine/screens/screen_data.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/vitality/vitality_update.h"
#include "shell/save/play_recorder.h"
#include "shell/wireless/net_hooks.h"
#include "shell/wireless/net_session.h"

namespace galvo {

MatchState match_state;

namespace {

// Both tables are indexed by blink_state. Entry 0 is the steady state, which round_clock_blink
// leaves on its first call.
constexpr uint8_t kBlinkAttributes[3] = {0, 13, 14};
constexpr uint8_t kBlinkTimers[3] = {0, 4, 2};
constexpr int kClearedTargets = 20;
constexpr int kClearedSound = 85;

void round_settle() {
    if (fighters[0].finished && fighters[1].finished) round_work.round_settled = 1;
}

void result_by_stage_points() {
    const int32_t a = fighters[0].stage_points, b = fighters[1].stage_points;
    // Points of 300 and 500 give 2, side 1's win; equal points give -1. The result is never 0, so
    // the round counts as decided from here on.
    round_work.round_winner = static_cast<int8_t>(a == b ? -1 : b > a ? 2 : 1);
}

void stage_cleared_show() {
    round_work.stage_cleared = 1;
    text_layer_put(kClearedCaption.data(), 1);
}

void draw_result(int8_t kind) {
    round_work.round_winner = -1;
    round_work.draw_kind = kind;
}

// A side's knock-out of the other: the vibration on the loser's pad, its KO
// count in versus play, the round, and a perfect KO in a wireless game.
void knock_out_win(int32_t winner) {
    const int32_t loser = 1 - winner;
    hit_feedback(&fighters[winner], kKnockOutHitType, 0);
    if (play_kind == 1) versus_record_add16(winner, kRecordKnockOuts);
    if (winner == 1 && play_kind == 0) recorder_note_miss();
    round_won(winner, loser);
    // Vitality is still the value at the knock-out, so a winner at kFullVitality took no lasting
    // damage; only the winner's own machine counts it.
    if (net_session_active() && fighters[winner].vitality >= kFullVitality && net_local_player() == winner)
        recorder_count_no_damage();
}

}  // namespace

void side_match_stats_clear() {
    for (int side = 0; side < 2; ++side) match_state.matches_won[side] = match_state.win_streak[side] = 0;
    fighters[0].rounds_won = 0;
}

void round_clock_blink() {
    uint8_t& state = round_work.blink_state;
    // State 0 switches at once. After that state 1 lasts 4 calls and state 2 lasts 2, a cycle of
    // 6; the zero test keeps the unsigned timer from wrapping to 255.
    if (state != 0 && round_work.blink_timer != 0 && --round_work.blink_timer != 0) return;
    state = state == 1 ? 2 : 1;
    round_work.blink_timer = kBlinkTimers[state];
    round_clock_attribute_set(kBlinkAttributes[state]);
}

void round_timer_step() {
    // A clock word of 0 means no clock or one that has run out. Without this test the decrement
    // below would wrap clock_ticks to 255 and start the clock again.
    if (!round_clock_runs() || round_clock_word() == 0 || round_work.round_winner != 0) return;
    if (round_work.round_clock < (run_state.special_stage ? 10 : 15)) round_clock_blink();
    if (--round_work.clock_ticks != 0) return;
    round_work.clock_ticks = kClockUnitFrames;
    // The unit at 0 is played in full: a clock of 1 drops to 0 and 40 more steps pass before time
    // over.
    if (round_work.round_clock > 0) {
        --round_work.round_clock;
        round_clock_update();
        return;
    }
    // Makes the clock word 0, so later calls return early and time over is raised once.
    round_work.clock_ticks = 0;
    round_end_display = 1;
    round_work.time_over = 1;
    round_clock_draw();
}

void special_points_judge() {
    if (round_work.round_winner == 0) {
        round_timer_step();
        // The stage ends on time over or on the scene's event, and both ways the points decide;
        // only the event shows the cleared caption.
        if (!round_work.time_over) {
            if (!scene_event_flag) return;
            sound_play_forward(0, kClearedSound, 0);
            stage_cleared_show();
        }
        result_by_stage_points();
        round_clock_draw();
    }
    round_settle();
}

void special_targets_judge() {
    if (round_work.round_winner != 0) {
        round_settle();
        return;
    }
    if (round_work.time_over) {
        // The kills of both sides are added for the target of 20, but the winner is still found by
        // points. The clock is not stepped here, so time_over has to be raised elsewhere.
        if (kill_count[0] + kill_count[1] >= kClearedTargets) stage_cleared_show();
        result_by_stage_points();
        bonus_clock_draw();
    } else if (creatures_remaining < 6) {
        round_clock_blink();
    }
}

void round_judge() {
    if (play_kind == 3 && !training_dummy_action) return;
    if (run_state.special_stage) {
        if (fighters[0].joined || fighters[1].joined) {
            round_work.time_over = 1;
            // Passing the stored kind back leaves it as it was. The winner becomes -1, so
            // special_points_judge skips the clock and points and only settles the round.
            draw_result(round_work.draw_kind);
            special_points_judge();
        } else if (run_state.stage == 13) {
            special_targets_judge();
        } else {
            special_points_judge();
        }
        return;
    }
    if (round_work.round_winner == 0) {
        round_timer_step();
        const int16_t v0 = fighters[0].vitality, v1 = fighters[1].vitality;
        // Time over is tested before the knock-outs: on such a pass 5 against -1 is a plain win
        // for side 0, with no knock-out counted.
        if (round_work.time_over) {
            recorder_note_miss();
            if (v0 == v1) {
                // Knocked out means below 0, so a side at exactly 0 still stands and an equal 0 is
                // a time-over draw.
                draw_result(v0 < 0 ? -1 : 1);
            } else {
                const int32_t winner = v0 > v1 ? 0 : 1;
                round_won(winner, 1 - winner);
            }
        } else if (v1 < 0 && v0 < 0) {
            hit_feedback(&fighters[0], kKnockOutHitType, 0);
            hit_feedback(&fighters[1], kKnockOutHitType, 0);
            recorder_note_miss();
            draw_result(-1);
            round_end_display = 1;
            round_clock_draw();
        } else if (v1 < 0) {
            knock_out_win(0);
        } else if (v0 < 0) {
            knock_out_win(1);
        }
    }
    // Tested again and not in an else, so a round decided on this pass can settle on the same
    // pass; later passes do only this.
    if (round_work.round_winner != 0) round_settle();
}

void round_won(int32_t winner, int32_t loser) {
    round_clock_draw();
    FighterRecord& w = fighters[winner];
    // Stored as side + 1 because 0 stands for undecided.
    round_work.round_winner = static_cast<int8_t>(winner + 1);
    ++w.rounds_won;
    if (play_kind == 1) {
        versus_record_add16(0, kRecordRounds);
        versus_record_add16(1, kRecordRounds);
    }
    // With attract_flag set the round is counted, but the last winner and loser stay as they were.
    if (attract_flag) return;
    MatchState& m = match_state;
    m.winner_character = w.character;
    m.loser_character = fighters[loser].character;
    m.winner_is_player = side_is_player(winner);
    m.loser_is_player = side_is_player(loser);
    m.winner_side = static_cast<uint8_t>(winner);
    m.loser_side = static_cast<uint8_t>(loser);
    if (!m.winner_is_player) m.round_lost = 1;
    round_end_display = 1;
    // Needs the second round won at the last stage against a computer opponent; one win is not
    // enough.
    if (run_last_stage && !m.loser_is_player && w.rounds_won == 2) m.ending = 1;
}

uint8_t ending_flag = 0;

}  // namespace galvo
