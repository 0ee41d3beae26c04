// Character 3's victory (both modules): a pose by the rounds won, or, when
// the match is won at the run's last stage against the computer's
// character 8, the ending act: it walks up to the opponent and the ending's
// three objects appear.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/characters/char3/char3_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"

namespace galvo {

namespace {

constexpr uint8_t kVictorySet = 40, kWalkSet = 0, kEndingMoveSet = 44;
constexpr uint8_t kEndingType = 37, kEndingLayer = 6;
constexpr uint8_t kPartnerSubtype = 13, kSignalSubtype = 11, kWaitSubtype = 12;
constexpr int8_t kEndingPhase = 2;
constexpr uint8_t kEndingOpponent = 8;
constexpr int32_t kPoseSound = 38;
// 864 / 256 is 3.375 pixels; shifted left by 8 it becomes 0x36000, the same speed in 16.16.
constexpr int32_t kWalkSpeed = 864;  // 1/256 pixels a frame
// Inclusive on both sides: a gap of 32 pixels counts as met, 33 does not. The walk's step is far
// smaller than this range, so it cannot jump across it.
constexpr int16_t kMeet = 32;
// The partner object's work byte that names the fighter's side (its
// routine belongs to the ending's objects).
constexpr int kOwnerSideByte = 0;

int8_t& ending_step(FighterRecord& f) { return char3_work(f).ending_step; }
uint8_t& ending_signal(FighterRecord& f) { return f.char_work[kChar3EndingSignalByte]; }

// Gives null when the pool has no object to hand out, which the caller uses to stop asking for the
// next one.
EffectObject* ending_object(uint8_t sub_type, FighterRecord& owner, int16_t x, int16_t y) {
    EffectObject* o = obj_alloc();
    if (o == nullptr) return nullptr;
    o->in_use = 1;
    o->type = kEndingType;
    o->sub_type = sub_type;
    o->layer = kEndingLayer;
    o->set_x_px(x);
    o->set_y_px(y);
    o->owner = &owner;
    return o;
}

// Runs once a frame on its own step counter: 0 freezes the scrolling and starts the walk, 1 walks
// until the fighters meet, and 2 leaves everything as it stands.
void ending_act(FighterRecord& f) {
    FighterRecord* o = f.opponent.get();
    switch (ending_step(f)) {
    case 0:
        camera.hold = 1;
        bg2_scroll.hold = 1;
        ending_step(f) = 1;
        // Without an opponent, or at an equal x, the facing is 0.
        f.facing = o != nullptr && f.x_px() < o->x_px() ? 1 : 0;
        f.frame_new() = 1;
        f.dir_input() = f.facing;
        player_anim_set(kWalkSet, 0);
        player_anim_step();
        return;
    case 1:
        f.x += toward_facing(f, kWalkSpeed << 8);
        if (o != nullptr) {
            const int32_t d = f.x_px() - o->x_px();
            if (d >= -kMeet && d <= kMeet) {
                // The step advances before the objects are requested, so a full pool is not tried
                // again on the next frame.
                ending_step(f) = 2;
                // Each object only if the one before it was taken.
                if (EffectObject* partner = ending_object(kPartnerSubtype, *o, f.x_px(), f.y_px())) {
                    partner->facing = f.facing;
                    partner->new_image = 1;
                    effect_fields(partner).variant = o->phase() == 2 ? 0 : 1;
                    effect_fields(partner).work[kOwnerSideByte] = f.side;
                    // Cleared before the signal and wait objects are made, so they start from a
                    // zero signal.
                    ending_signal(f) = 0;
                    if (ending_object(kSignalSubtype, f, 0, 0) != nullptr) ending_object(kWaitSubtype, f, 0, 0);
                }
                f.set_y_px(f.y_px() - 6);
                player_anim_set(kEndingMoveSet, 0);
            }
        }
        // On the meeting frame this advances the new ending move once; step 2 does not advance it
        // further.
        player_anim_step();
        return;
    default: return;
    }
}

}  // namespace

void char3_victory() { char3_victory_with({true, false}); }

// Substep 0 picks the pose or the ending, 1 plays the pose, and 2 waits for the flow signal and
// then runs the ending.
void char3_victory_with(const Char3VictoryForm& form) {
    FighterRecord& f = char3_fighter();
    switch (f.substep()) {
    case 0: {
        f.finished = 1;
        f.substep() = 1;
        win_pose_flag = 1;
        const FighterRecord* o = f.opponent.get();
        // A form that does not ask for character 8 passes without looking at the opponent; one
        // that does ask fails when there is none.
        const bool opponent_ok =
            !form.ending_needs_eight || (o != nullptr && o->pad_driven == 0 && o->character == kEndingOpponent);
        if (f.rounds_won == 2 && opponent_ok && run_last_stage == 1) {
            // No animation is set on this path, so the current one stays until the ending act
            // starts the walk.
            f.substep() = 2;
            return;
        }
        // Each mask holds one bit for each of 16 equally weighted draws, and a set bit picks
        // variant 0: 8 of 16 in a special stage, 3 of 16 after two rounds won, 13 of 16 otherwise.
        // A random byte of 0x14 gives bit 4, which is set in 0x1110 (variant 0) and clear in
        // 0xEEEF (variant 1).
        const uint16_t mask = run_state.special_stage ? 0x5555 : f.rounds_won == 2 ? 0x1110 : 0xEEEF;
        const uint8_t r = random_byte();
        player_anim_set(kVictorySet, ((mask >> (r & 15)) & 1) ? 0 : 1);
        return;
    }
    case 1:
        // The event is read before the animation advances, so the sound belongs to the frame now
        // showing.
        if (const uint8_t code = frame_event(f)) sound_play(0, form.frame_sounds ? code : kPoseSound, f.side);
        player_anim_step();
        return;
    default:
        if (flow_signal == kEndingPhase) ending_act(f);
        return;
    }
}

}  // namespace galvo
