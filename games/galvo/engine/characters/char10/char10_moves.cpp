/*
 * Advances character 10's rushes, burst and holding throw by one frame per call, and chooses the
 * standing attacks' variants. Both the pad-driven and the computer-driven module use these bodies,
 * and pad_driven selects the few differences in order, tables and numbers. Progress is kept in the
 * fighter's step, or in the stage the hold's caller passes, and must be 0 when a move begins.
 * Distances and timers live in the work area laid over char_work, where rush and burst share one
 * dust timer. A hold variant chosen by char10_stand_start is carried on by char10_hold_body.
 */
#include "games/galvo/engine/characters/char10/char10_moves.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/engine/vitality/effect_spawners.h"

namespace galvo {

namespace {

constexpr int16_t kRushSpeed = 2048, kRushBrake = 160;
constexpr int16_t kRushNearGap = 80;
constexpr uint8_t kBurstSet = 36, kHoldSet = 32;
constexpr int8_t kBurstHold = 6, kDustPeriod = 4;
constexpr int16_t kHoldFrames = 300;
constexpr int32_t kBurstTopSound = 105, kBurstSoundBase = 96, kSqueezeSound = 44;
constexpr uint8_t kSqueezeDamage = 10, kFirstSqueeze = 8;
constexpr int32_t kSqueezeSparkUp = 84;

// The flags word is negative on an animation's last frame, while its low byte carries the event
// code.
bool last_frame(const FighterRecord& f) { return f.frame_flags() < 0; }

// Forward is negative x for facing 0, so 2048 becomes -2048.
int16_t toward(const FighterRecord& f, int16_t v) { return f.facing == 0 ? int16_t(-v) : v; }

// A speed of exactly 0 still counts as forward for facing 1, but not for facing 0.
bool still_forward(const FighterRecord& f) { return f.facing == 1 ? f.vx >= 0 : f.vx < 0; }

}  // namespace

FighterRecord& char10_fighter() { return *hot_state().current_fighter.get(); }

Char10Work& char10_work(FighterRecord& f) { return *reinterpret_cast<Char10Work*>(f.char_work); }

void char10_end_stand(const FighterRecord& f) {
    if (f.pad_driven) {
        player_to_stand();
    } else {
        player_move_end_stand();
    }
}

void char10_dust(FighterRecord& f) {
    Char10Work& w = char10_work(f);
    // The timer is reloaded to 4 and lowered in the same call, so dust rises on calls 1, 5, 9 and
    // so on. Setting it to 0 gives dust at once.
    if (w.dust_timer == 0) {
        effect77_spawn(&f, &f);
        w.dust_timer = kDustPeriod;
    }
    --w.dust_timer;
}

void char10_rush_body(FighterRecord& f, uint8_t anim, uint8_t strength) {
    Char10Work& w = char10_work(f);
    // The strength indexes three distances, so anything above 2 is taken as 2.
    if (strength > 2) strength = 2;
    switch (f.step) {
    case 0:
        f.step = 1;
        f.vx = toward(f, kRushSpeed);
        f.ax = f.vy = f.ay = 0;
        w.dust_timer = 0;
        w.rush_start_x = f.x_px();
        w.rush_distance = char10_rush_distances[strength];
        player_anim_set(anim, strength);
        attack_swing_sound(2);
        obj_move_accel_current();
        break;
    case 1: {
        // Positive in either direction: with facing 0, from x 300 to x 230 is 70, which already
        // ends a strength 0 rush of 64.
        const int16_t run = int16_t(f.facing == 0 ? w.rush_start_x - f.x_px() : f.x_px() - w.rush_start_x);
        // The run ends at an edge, at its full distance, or at a gap of 80 or less. Until then the
        // animation is not stepped, so its first frame stays up.
        if (f.edge_contact == 0 && run < w.rush_distance && f.gap > kRushNearGap) {
            char10_dust(f);
            obj_move_accel_current();
            break;
        }
        f.step = 2;
        w.dust_timer = 0;
        f.ax = toward(f, kRushBrake);
        obj_move_accel_current();
        player_anim_step();
        break;
    }
    default:
        // The fighter slides until the speed changes sign, then stands still while the animation
        // plays out.
        if (still_forward(f)) {
            // The computer's rush raises dust while it slows down too.
            if (!f.pad_driven) char10_dust(f);
            obj_move_accel_current();
            player_anim_step();
        } else if (last_frame(f)) {
            char10_end_stand(f);
        } else {
            player_anim_step();
        }
        break;
    }
}

void char10_burst_body(FighterRecord& f, uint8_t level) {
    Char10Work& w = char10_work(f);
    level &= 7;
    switch (f.step) {
    case 0:
        f.step = 1;
        w.dust_timer = 0;
        f.set_count(kBurstHold);
        player_anim_set(kBurstSet, level);
        player_anim_step();
        sound_play(0, level == 7 ? kBurstTopSound : kBurstSoundBase + level, f.side);
        break;
    case 1: {
        if (f.frame_flags() == 0) {
            player_anim_step();
            break;
        }
        // The flagged frame holds: six frames with the one it came on.
        f.set_count(int8_t(f.count() - 1));
        // The count falls from 6 to 0 over six calls, and the sixth one launches the run.
        if (f.count() > 0) break;
        f.step = 2;
        if (f.pad_driven) f.connected = f.facing == 1 ? 1 : 0;
        const int16_t(&row)[2] = f.pad_driven ? char10_burst_rows[level] : char10_cpu_burst_rows[level];
        f.vx = toward(f, row[0]);
        f.ax = toward(f, row[1]);
        f.vy = f.ay = 0;
        attack_swing_sound(2);
        player_anim_step();
        break;
    }
    default:
        if (last_frame(f)) {
            char10_end_stand(f);
            break;
        }
        // The computer moves before the dust, the pad-driven fighter after.
        if (f.pad_driven) {
            char10_dust(f);
            obj_move_accel_current();
        } else {
            obj_move_accel_current();
            char10_dust(f);
        }
        player_anim_step();
        break;
    }
}

void char10_stand_start(FighterRecord& f, const Char10StandRow& row, bool throw_wanted) {
    const bool near = f.gap <= row.near_gap;
    // throw_try is reached only when near, wanted and allowed by the row. A grab returns before
    // the swing sound; a failed one falls through to the near attack. With a near gap of 40, gap
    // 40 is near and 41 far.
    if (near && row.hold_variant != 0 && throw_wanted && throw_try(0)) {
        f.attack_variant = row.hold_variant;
        return;
    }
    f.attack_variant = near ? row.near_variant : row.far_variant;
    attack_swing_sound(row.swing);
}

void char10_hold_body(FighterRecord& f, uint8_t& stage) {
    Char10Work& w = char10_work(f);
    const bool pad = f.pad_driven != 0;
    if (stage == 0) {
        stage = 1;
        struggle_init_opponent(35);
        struggle_init(pad ? 12 : 18, kFirstSqueeze);
        w.hold_timer = kHoldFrames;
        player_anim_set(kHoldSet, f.attack_variant);
        return;
    }
    // The hold ends on the 300th call after its start at the latest; on that call the escape check
    // is skipped.
    if (--w.hold_timer == 0 || throw_escape_check()) {
        f.facing_wanted = f.facing;
        throw_grab();
        char10_end_stand(f);
        return;
    }
    // Cutting the frame's timer to 1 shortens the wait for the next squeeze.
    if (hold_tick()) f.frame_timer() = 1;
    if ((f.frame_flags() & 0xFF) == 0) {
        player_anim_step();
        return;
    }
    // The event code is cleared so that one frame squeezes once. Left set, it would squeeze on
    // every call, and the animation would never be stepped past it. The high byte stays, with the
    // last-frame sign.
    f.frame_flags() = int16_t(f.frame_flags() & ~0xFF);
    const int32_t spark_dx = pad ? 20 : 23;
    // A true result ends the hold here, without the throw_grab call of the timeout and escape
    // path.
    if (throw_drain_hit(kSqueezeDamage, move_strength(f), f.facing == 1 ? spark_dx : -spark_dx, kSqueezeSparkUp,
                        kSqueezeSound)) {
        f.facing_wanted = f.facing;
        char10_end_stand(f);
    }
}

}  // namespace galvo
