// The special stages' numbers: stage 13's labels and kill digits (effect type
// 22), the token that flies to the winner (63) and the tallies of the time
// bonus and of the stage points into the score (64).
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/battle/props/prop_common.h"
#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/round_clock.h"
#include "games/galvo/engine/scores/scores.h"
#include "shell/platform/psx/geometry.h"

namespace galvo {

namespace {

// Runs the number displays and tallies of the special stages, one step per call for the current
// effect object. The token and both tallies go from state 0 (set-up) through 1 (running) to 2
// (over), and as they end they tell the game flow through flow_signal. The time tally drains the
// shared round clock, while the points tally counts down a copy of each side's stage points; both
// pay into the score as they go.
constexpr int16_t kTokenX = 192, kTokenY = 144, kTokenPause = 40;
constexpr int16_t kTokenTargetX[2] = {128, 328};
constexpr int16_t kTokenTargetY = 224, kTokenArrived = 202;
constexpr int32_t kTokenSpeed = 48;  // 4096 x 48 in 16.16: 3 pixels a frame
constexpr int32_t kTallySound = 36;
constexpr int kTimeTallyFrames = 10;

// Unset until the pause ends: result_token_run fills it just before the first token_step.
struct TokenWork {
    int16_t target_x, target_y;
};
struct TallyWork {
    uint8_t done[2];
};

// Aims afresh from the present position on each call, so no velocity is kept. From (192, 144) to
// (128, 224) the offset is -64, 80, about 102 pixels long, which gives roughly -1.9 and 2.3 pixels
// a call.
void token_step(EffectObject* o) {
    const TokenWork& w = effect_work<TokenWork>(o);
    const int32_t angle = psx_fixed_atan2(int32_t(uint32_t(w.target_y) << 16) - o->y,
                                          int32_t(uint32_t(w.target_x) << 16) - o->x);
    o->x += psx_fixed_cos(angle) * kTokenSpeed;
    o->y += psx_fixed_sin(angle) * kTokenSpeed;
}

// Twice 100 off the countdown onto the score while it stays 0 or more; a
// countdown gone below 0 ends the side.
void points_step(FighterRecord& f, uint8_t& done) {
    for (int i = 0; i < 2; ++i) {
        // The test comes before the award, so a remainder under 100 pays nothing. From 250 the
        // countdown goes 150, 50, -50: two awards, then the end.
        f.points_countdown -= 100;
        if (f.points_countdown < 0) {
            done = 1;
            return;
        }
        score_add(1, f.side);
    }
}

void time_tally(EffectObject* o) {
    uint8_t& count = effect_fields(o).count;
    if (o->state == 0) {
        count = kTimeTallyFrames;
        o->state = 1;
        // Stage 13 takes nothing off the clock: its tally is over on the first call and signals at
        // once.
        if (run_state.stage == 13) {
            o->state = 2;
            flow_signal = 1;
        }
        return;
    }
    // One unit of the clock goes every tenth call, and ten more calls pass once it is at 0. A
    // clock of 3 thus ends 40 calls after the set-up.
    if (--count != 0) return;
    count = kTimeTallyFrames;
    if (round_work.round_clock > 0) {
        --round_work.round_clock;
        round_clock_update();
        for (int s = 0; s < 2; ++s)
            if (fighters[s].active()) score_add_stage(4, s);
        sound_play_forward(sound_source(o), kTallySound, 0);
        return;
    }
    o->state = 2;
    flow_signal = 1;
}

void points_tally(EffectObject* o) {
    TallyWork& w = effect_work<TallyWork>(o);
    if (o->state == 0) {
        o->state = 1;
        for (int s = 0; s < 2; ++s) {
            // An inactive side counts as done from the start, as the end test needs both flags.
            w.done[s] = fighters[s].active() ? 0 : 1;
            fighters[s].points_countdown = fighters[s].stage_points;
        }
        return;
    }
    for (int s = 0; s < 2; ++s)
        if (!w.done[s] && fighters[s].active()) points_step(fighters[s], w.done[s]);
    if ((frame_counter & 3) == 0) sound_play_forward(sound_source(o), kTallySound, 0);
    if (w.done[0] && w.done[1]) {
        o->state = 2;
        flow_signal = 1;
    }
}

}  // namespace

void stage13_display_run() {
    EffectObject* o = current_effect();
    if (prop_ended(o)) return;
    if (o->sub_type == 3) {
        stage13_digit_step(o);
        return;
    }
    if (o->state == 0) stage13_label_start(o);
    else obj_anim_step(o);
    obj_draw_register(o);
}

void result_token_run() {
    EffectObject* o = current_effect();
    TokenWork& w = effect_work<TokenWork>(o);
    uint8_t& count = effect_fields(o).count;
    switch (o->state) {
    case 0:
        o->state = 1;
        o->set_x_px(kTokenX);
        o->set_y_px(kTokenY);
        o->bank = kStageSpriteBank;
        obj_anim_set(prop_anim(kImgToken, 2, 8), o);
        break;
    case 1:
        if (o->sub_state == 0) {
            count = kTokenPause;
            o->sub_state = 1;
        } else if (o->sub_state == 1) {
            if (--count == 0) {
                o->sub_state = 2;
                w.target_x = kTokenTargetX[o->sub_type & 1];
                w.target_y = kTokenTargetY;
                token_step(o);
            }
        } else if (o->y_px() > kTokenArrived) {
            // The test is on height alone, 22 pixels short of the target. A step is at most 3
            // pixels, so the token stops before the point it aims at. It is still drawn this once
            // and freed on the next call.
            o->state = 2;
            o->sub_state = 0;
            ++flow_signal;
            score_add_stage(11, o->sub_type & 127);
        } else {
            token_step(o);
        }
        break;
    default: obj_free(o); return;
    }
    obj_draw_register(o);
}

void bonus_tally_run() {
    EffectObject* o = current_effect();
    // Has to come first: both tallies treat any state but 0 as running.
    if (prop_ended(o)) return;
    if (o->sub_type == 0) time_tally(o);
    else if (o->sub_type == 1) points_tally(o);
}

}  // namespace galvo
