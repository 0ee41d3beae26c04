// The steps of a holding move and of the final throw: the damage steps, the
// pending damage, the knock-down with its stun, the spark and the knock-out
// flash.
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/reactions/fighter_effect.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/throws/throw_tables.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/engine/vitality/vitality_update.h"

namespace galvo {

uint8_t ko_flash = 0;

namespace {

constexpr uint8_t kSparkType = 32, kFlashType = 56;
constexpr uint8_t kHoldHitType = 12;
constexpr int32_t kThrowFeedback = 255;
constexpr int32_t kKnockOutCry = 67, kKnockOutCry5 = 69;
constexpr uint8_t kActionThrown = 10;
constexpr int16_t kDizzyStun = 30, kThrowStunBase = 10, kThrowStunFrames = 100;

FighterRecord& thrower() { return *hot_state().current_fighter.get(); }
bool round_over() { return round_work.round_winner != 0; }

void spark_and_sound(uint8_t spark, int32_t dx, int32_t dy, int32_t sound) {
    FighterRecord& o = *thrower().opponent.get();
    hit_spark_spawn(spark, dx, dy);
    sound_play(0, sound, o.side);
}

}  // namespace

void hit_spark_spawn(uint8_t sub_type, int32_t dx, int32_t dy) {
    FighterRecord& t = thrower();
    // The offsets count from the thrower, but the spark takes the opponent's facing.
    fighter_effect_spawn(kSparkType, sub_type, t.x_px() + dx, t.y_px() + dy, t.opponent->facing, &t);
}

void ko_flash_spawn() {
    if (run_state.special_stage) return;
    FighterRecord& t = thrower();
    // The flag stands while the knock-out effect plays: none spawned (a
    // full pool), none to wait for.
    if (EffectObject* o = fighter_effect_spawn(kFlashType, 1, t.x_px(), t.y_px(), t.facing, &t)) {
        o->param = 1;
        ko_flash = 1;
    }
}

// One damage step of a hold. It returns 1 when the opponent is knocked out; by then the hold is
// released and the opponent's state reset, so nothing is left for the caller to release.
int32_t throw_drain_hit(uint8_t code, uint8_t spark, int32_t dx, int32_t dy, int32_t sound) {
    FighterRecord& t = thrower();
    FighterRecord& o = *t.opponent.get();
    t.hit_type = kHoldHitType;
    spark_and_sound(spark, dx, dy, sound);
    hit_feedback(&t, kThrowFeedback, 0);
    // A waiting move replaces the given code for one step. Setting -1 again returns later steps to
    // their own codes.
    if (t.pending_move >= 0) {
        code = uint8_t(t.pending_move);
        t.pending_move = -1;
    }
    // Once the round has a winner the step still shows its spark and sound, but scores and hurts
    // nothing.
    if (!round_over()) {
        const ThrowDamage d = throw_damage(code, code);
        int32_t damage = throw_damage_doubled(d.damage, &o);
        // throw_damage has already made this cut, so edition 0 makes it twice, the second time
        // after doubling. With an entry of 24 and no doubling, 20 becomes 5 and then 2.
        if (t.edition == 0) damage = damage_low_vitality(damage, o.vitality);
        // Awarded before the damage test, so a step scores even when damage is off or on a special
        // stage.
        throw_score_award(t.edition, d.score, t.side);
        if (!no_damage && !run_state.special_stage) {
            // Both values drop together, leaving no damage waiting. A later attempt is refused
            // while they differ.
            o.vitality = int16_t(o.vitality - damage);
            o.vitality_seen = int16_t(o.vitality_seen - damage);
        }
    }
    if (o.vitality >= 0) return 0;
    // Pinned to -1 however far the blow went below 0.
    o.vitality = o.vitality_seen = -1;
    ko_flash_spawn();
    throw_release();
    o.phase() = 2;
    o.action() = 0;
    o.step = o.substep() = 0;
    o.hit_dir = t.facing;
    // What a hold leaves behind on the one it knocked out.
    o.dizzy = o.dizzy_pending = 0;
    o.throw_mark = o.throw_mark_saved = 0;
    return 1;
}

// Unlike throw_drain_hit, this leaves the damage in pending_damage for later and touches vitality
// only on a knock-out.
void throw_damage_pending(uint8_t code, uint8_t code2) {
    if (round_over()) return;
    FighterRecord& t = thrower();
    FighterRecord& o = *t.opponent.get();
    const ThrowDamage d = throw_damage(code, code2);
    const int32_t damage = throw_damage_doubled(d.damage, &o);
    o.pending_damage = int16_t(damage);
    o.pending_score = d.score;
    if (no_damage) {
        o.pending_damage = o.pending_score = 0;
    } else if (run_state.special_stage) {
        // The score is copied out before the fields are zeroed. On a special stage it goes to the
        // opponent's side.
        const int32_t score = o.pending_score;
        o.pending_damage = o.pending_score = 0;
        throw_score_award(t.edition, score, o.side);
    } else if (o.vitality - damage < 0) {
        sound_play(0, o.character == 5 ? kKnockOutCry5 : kKnockOutCry, o.side);
        // Damage equal to the vitality is no knock-out: 20 against 20 waits as pending damage, 21
        // ends here with nothing left pending.
        o.vitality = -1;
        o.pending_damage = 0;
        throw_score_award(t.edition, o.pending_score, o.side ^ 1);
        ko_flash_spawn();
    }
}

void throw_knockdown() {
    FighterRecord& o = *thrower().opponent.get();
    o.action() = kActionThrown;
    o.step = o.substep() = 0;
    // A mark saved by the attempt spares the opponent the stun of this throw, and is used up by
    // doing so.
    if (o.throw_mark_saved != 0) {
        o.throw_mark_saved = 0;
    } else if (o.dizzy || o.dizzy_pending) {
        // One who is dizzy, or about to be, builds up no further stun.
        o.stun_points = o.stun_timer = 0;
    } else {
        // Adds 7 to 13 points, the base of 10 with a spread of -3 to 3. From 20 points, spread
        // entry 0 gives 20 + 1 + 10 = 31, which reaches 30 and makes the opponent dizzy.
        o.stun_points = int16_t(o.stun_points + kThrowStunSpread[random_byte() & 31] + kThrowStunBase);
        o.stun_timer = int16_t(o.stun_timer + kThrowStunFrames);
        if (o.stun_points >= kDizzyStun) {
            o.dizzy_pending = 1;
            o.stun_points = o.stun_timer = 0;
        }
    }
    throw_release();
}

void throw_finish(uint8_t reaction, uint8_t direction, uint8_t code, uint8_t code2) {
    FighterRecord& o = *thrower().opponent.get();
    o.reaction = reaction;
    o.hit_dir = direction;
    // Returns early once the round is won, while the knock-down below still runs.
    throw_damage_pending(code, code2);
    throw_knockdown();
}

void throw_finish_fx(uint8_t reaction, uint8_t direction, uint8_t code, uint8_t spark, int32_t dx, int32_t dy,
                     int32_t sound) {
    FighterRecord& t = thrower();
    FighterRecord& o = *t.opponent.get();
    o.reaction = reaction;
    o.hit_dir = direction;
    spark_and_sound(spark, dx, dy, sound);
    if (!no_damage && !round_over()) {
        const ThrowDamage d = throw_damage(code, code);
        // Outside edition 0 the second score is paid when the damage at least equals the vitality
        // left.
        const int32_t score = t.edition == 0 || d.damage < o.vitality ? d.score : d.score2;
        throw_score_award(t.edition, score, t.side);
        if (!run_state.special_stage) {
            o.vitality = int16_t(o.vitality - d.damage);
            // Taken off at once rather than left pending, and a knock-out keeps its negative
            // remainder instead of -1.
            o.vitality_seen = int16_t(o.vitality_seen - d.damage);
            if (o.vitality_seen < 0) ko_flash_spawn();
        }
    }
    throw_knockdown();
}

}  // namespace galvo
