// The round end (round step 6): time over, the draw or the winner's caption,
// the win poses and the arcade bonus count; the special stages' own table.
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/screen_data.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {

// The waits below that use `--timer > 0` end on the call that brings the timer to 0, so a count of
// N lasts N calls: 3 gives 2, 1, 0 and ends on the third.
constexpr int16_t kTimeOverFrames = 240, kDrawFrames = 180, kWinnerFrames = 60;
constexpr int16_t kBonusPlayerWait = 3, kBonusComputerWait = 180, kOtherKindsWait = 120;
constexpr int16_t kFinalRoundFrames = 120, kClosingFrames = 60, kClosingShow = 76;
constexpr int16_t kSpecialTimeOver = 180, kSpecialClearedWait = 40, kSpecialPoseWait = 60;
constexpr uint16_t kAnyPress = 0x9FF;
constexpr int16_t kFullVitality = 144;
constexpr int32_t kPerfectSound = 85;

// A draw (-1) also maps to side 0, so callers that care must ask drawn() as well.
int winner_side() { return round_work.round_winner == 2 ? 1 : 0; }
bool drawn() { return round_work.round_winner == -1; }
bool winner_is_player() { return !drawn() && fighters[winner_side()].pad_driven != 0; }
// Versus counts as two players whatever drives the sides; arcade needs a pad on both.
bool both_players() {
    return play_kind == kPlayVersus || (play_kind == kPlayArcade && fighters[0].pad_driven && fighters[1].pad_driven);
}
bool style1() { return engine_records.current_options.bytes[kOptionScreenStyle] == 1; }

void caption(const auto& script, int32_t shown) { text_layer_put(script.data(), shown); }

// Runs down the slow motion still active from the fight. The divider reloads in the call where it
// was 1, so with a period of 4 it reads 4, 3, 2, 1, 4 and does not rest at 0.
void slow_motion_step() {
    if (!slowmo_frames) return;
    if (--slowmo_frames == 0) slowmo_pending = 0;
    if (slowmo_divider-- == 1) slowmo_divider = slowmo_period;
}

// Sub-step and detail go back to 0 with the step change, because the next step would otherwise
// start from this table's last position.
void to_match_progress() {
    game_flow.step = 7;
    game_flow.sub_step = 0;
    game_flow.detail = 0;
}

// Full vitality on either side is enough in versus, even if that side is not the winner. In other
// kinds a computer side's full bar does not count.
bool perfect_round() {
    if (play_kind == kPlayVersus) return fighters[0].vitality == kFullVitality || fighters[1].vitality == kFullVitality;
    for (const FighterRecord& f : fighters)
        if (f.pad_driven && f.vitality == kFullVitality) return true;
    return false;
}

// A wait of details 1, 3, 5: true when it has ended and the next detail
// follows; the road to the match progress taken for a computer win and
// outside arcade.
void bonus_wait() {
    // A press cuts the wait short only outside arcade and in screen style 1. The timer is then
    // left as it stands, since the test below short-circuits before the decrement.
    const bool press_ends = play_kind != kPlayArcade && style1() &&
                            ((fighters[0].buttons_new | fighters[1].buttons_new) & kAnyPress) != 0;
    if (!press_ends && --game_flow.timers[4] > 0) return;
    // Only an arcade win by a pad-driven side goes on to the tallies; a draw leaves here too, as
    // winner_is_player() is false for it.
    if (!winner_is_player() || play_kind != kPlayArcade) return to_match_progress();
    ++game_flow.detail;
}

// Details run 0, 1, then spawn and wait in pairs (2-3, 4-5, 6-7), then 8 as the closing wait. Even
// details put up a tally line, odd ones hold until the next may start.
void bonus_count() {
    skip_button_latch();
    switch (game_flow.detail) {
    case 0:
        tally_flags = 0;
        bonus_total = 0;
        bonus_result = 0;
        if (play_kind == kPlayArcade) {
            game_flow.timers[4] = winner_is_player() ? kBonusPlayerWait : kBonusComputerWait;
        } else {
            game_flow.timers[4] = kOtherKindsWait;
            if (perfect_round()) sound_play_forward(0, kPerfectSound, 0);
        }
        game_flow.detail = 1;
        break;
    case 1:
    case 3:
    case 5: bonus_wait(); break;
    case 2:
        // The final round skips the three tallies and goes straight to the closing wait.
        if (match_state.final_round) {
            caption(kFinalRoundCaption, 1);
            game_flow.timers[4] = kFinalRoundFrames;
            game_flow.detail = 8;
            break;
        }
        [[fallthrough]];
    case 4:
    case 6: {
        // Details 2, 4 and 6 give n = 0, 1 and 2, the index of both the tally object and its
        // caption.
        const int n = (game_flow.detail - 2) / 2;
        // With no object the detail stays put, so the same line is tried again; the caption comes
        // after the spawn so that the two appear together.
        if (spawn_with(kBonusCounts[n], uint8_t(winner_side())) == nullptr) break;  // again next frame
        caption(kBonusCaptions[static_cast<size_t>(n)], 1);
        game_flow.timers[4] = n == 0 ? 30 : 50;
        game_flow.detail = int16_t(game_flow.detail + 1);
        break;
    }
    case 7:
        if (tally_flags != 0) break;  // the tally is still counting into the score
        game_flow.timers[4] = kClosingFrames;
        game_flow.detail = 8;
        break;
    default:
        // The equality shows the caption once: a wait starting at 120 reaches 76 on its 45th call.
        if (game_flow.timers[4] == kClosingShow) caption(kClosingCaption, bonus_result ? 0 : 1);
        if (--game_flow.timers[4] <= 0) to_match_progress();
        break;
    }
}

// Sub-steps: 0 chooses whether time over is shown, 1 holds that caption, 2 puts up the result, 3
// holds it, 4 runs the bonus count. A draw leaves from 3 and never reaches the bonus.
void normal_table() {
    switch (game_flow.sub_step) {
    case 0:
        net_exchange_hold();
        round_word_b = 0;
        skip_flag = 0;
        if (round_work.time_over) {
            game_flow.sub_step = 1;
            game_flow.timers[3] = kTimeOverFrames;
            caption(kTimeOverCaption, 1);
        } else {
            game_flow.sub_step = 2;
        }
        break;
    case 1:
        if (--game_flow.timers[3] > 0) break;
        game_flow.sub_step = 2;
        skip_flag = 0;
        caption(kTimeOverCaption, 0);
        break;
    case 2:
        game_flow.sub_step = 3;
        if (drawn()) {
            game_flow.timers[3] = kDrawFrames;
            caption(round_work.draw_kind == -1 ? kDoubleKoCaption : kDrawCaption, 1);
            break;
        }
        game_flow.timers[3] = kWinnerFrames;
        winner_caption_signal = 0;
        {
            // The caption speaks to the one player present: a pad-driven winner gets the win text,
            // a computer winner the lose text. With two players neither fits, so the neutral
            // winner caption replaces it.
            uint8_t id = winner_is_player() ? kCaptionYouWin : kCaptionYouLose;
            if (both_players() && play_kind <= kPlayVersus) id = kCaptionWinner;
            // Lowered before the spawn, as a value left at 1 from an earlier round would tell the
            // new caption to end.
            caption_close = 0;
            spawn_variant(kWinnerCaption, id, 0);
        }
        music_request(6, 2);
        break;
    case 3:
        // The decrement comes after the test here, yet 60 still lasts 60 calls: the last one finds
        // 1 and falls through.
        if (game_flow.timers[3]-- > 1) {
            music_request(6, 2);
            break;
        }
        if (!drawn()) {
            caption_close = 1;  // the winner caption hides and ends
            game_flow.sub_step = 4;
            game_flow.detail = 0;
            winner_caption_signal = 1;
            skip_flag = 0;
        } else {
            caption(round_work.draw_kind == -1 ? kDoubleKoCaption : kDrawCaption, 0);
            to_match_progress();
        }
        break;
    default: bonus_count(); break;
    }
}

// Shows the winner's token, then two tally objects, each started only after the one before has
// raised flow_signal.
void special_result_sequence() {
    skip_button_latch();
    // Stage 12 places the objects 256 pixels further right, so x 192 becomes 448.
    const int16_t x_shift = run_state.stage == 12 ? 256 : 0;
    switch (game_flow.detail) {
    case 0: {
        flow_signal = 0;
        EffectObject* o = spawn_variant(kResultObjects[0], uint8_t(winner_side()), 0);
        if (o != nullptr) o->set_x_px(o->x_px() + x_shift);
        game_flow.timers[3] = kSpecialPoseWait;
        game_flow.detail = 1;
        break;
    }
    case 1:
        if (--game_flow.timers[3] > 0) break;
        result_shown = 1;
        game_flow.detail = 2;
        break;
    case 2:
    case 3:
        if (flow_signal == 0) break;  // the previous object has not finished
        // Cleared before the spawn, so that the next detail waits for this object's signal and not
        // the previous one's.
        flow_signal = 0;
        // Details 2 and 3 pick entries 1 and 2. The mask drops the end-of-list bit from byte 0, so
        // 0x81 gives sub-type 1.
        if (EffectObject* o = spawn_variant(kResultObjects[game_flow.detail - 1], kResultObjects[game_flow.detail - 1][0] & 0x7F, 0))
            o->set_x_px(o->x_px() + x_shift);
        game_flow.detail = int16_t(game_flow.detail + 1);
        break;
    case 4:
        if (flow_signal == 0) break;
        game_flow.timers[4] = kSpecialPoseWait;
        game_flow.detail = 5;
        break;
    default:
        if (--game_flow.timers[4] > 0) break;
        skip_flag = 0;
        to_match_progress();
        break;
    }
}

void special_table() {
    switch (game_flow.sub_step) {
    case 0:
        music_request(6, 2);
        // Stage 13 shows no time over and is sorted by stage_cleared alone.
        if (round_work.time_over && run_state.stage != 13) {
            game_flow.sub_step = 1;
            result_shown = 1;
            game_flow.timers[3] = kSpecialTimeOver;
            caption(kTimeOverCaption, 1);
        } else if (round_work.stage_cleared) {
            game_flow.sub_step = 2;
            game_flow.detail = 0;
        } else {
            game_flow.sub_step = 3;
            game_flow.detail = 0;
            result_shown = 1;
        }
        break;
    case 1:
        if (--game_flow.timers[3] > 0) break;
        game_flow.sub_step = 3;
        game_flow.detail = 0;
        caption(kTimeOverCaption, 0);
        break;
    case 2:
        switch (game_flow.detail) {
        case 0:
            game_flow.detail = 1;
            game_flow.timers[4] = kSpecialClearedWait;
            // Added once, since the detail has already moved on; two players get no points here.
            if (!both_players()) run_state.points = int16_t(run_state.points + 8);
            break;
        case 1:
            if (--game_flow.timers[4] > 0) break;
            game_flow.detail = 2;
            flow_signal = 0;
            caption(kClearedCaption, 0);
            // A draw spawns both sides' tokens, a win only the winner's; the next detail therefore
            // waits for a signal of 2 or 1.
            if (drawn() || winner_side() == 0) spawn_variant(kWinPoses[0], 0, 0);
            if (drawn() || winner_side() == 1) spawn_variant(kWinPoses[1], 1, 0);
            break;
        case 2:
            if (flow_signal < (drawn() ? 2 : 1)) break;  // a token is still flying
            game_flow.detail = 3;
            game_flow.timers[4] = kSpecialPoseWait;
            break;
        default:
            if (--game_flow.timers[4] > 0) break;
            game_flow.sub_step = 3;
            game_flow.detail = 0;
            break;
        }
        break;
    default:
        // The result sequence is for two players with a winner on an uncleared stage; everything
        // else leaves at once. Testing detail 0 keeps a sequence already under way from being
        // judged again.
        if (game_flow.detail == 0 && !(both_players() && !round_work.stage_cleared && !drawn())) {
            skip_flag = 0;
            to_match_progress();
            break;
        }
        special_result_sequence();
        break;
    }
}

}  // namespace

// The table runs before round_frame, and skip_flag is read last, so a table that clears it can
// have the scene drawn in the same call.
void round_end_step() {
    status_display_update();
    if (run_state.special_stage) {
        special_table();
    } else {
        slow_motion_step();
        normal_table();
    }
    round_frame();
    if (!skip_flag) frame_draw_scene();
}

}  // namespace galvo
