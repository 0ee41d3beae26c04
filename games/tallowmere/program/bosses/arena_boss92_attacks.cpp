// The floating arena boss's attacks (arena_boss92.h): the wind-up, the close
// attack with its depth sweep, the volley, the single shot and the ring shot.
// Each releases its objects at its sequence's cue, or, for a sequence that
// never gives one, when it has waited `kCueBound` frames.
#include "games/tallowmere/program/bosses/arena_boss92.h"
#include "games/tallowmere/program/bosses/arena_boss92_run.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

using namespace arena;

namespace {

// Passed to obj_set_attack by wind_up_step, which takes the attack word it leaves as a length in
// frames, not as damage.
constexpr uint16_t kWindUpIndex = 78;
enum Attack : uint8_t { kClose = 2, kVolley = 4, kSingle = 6, kRing = 14 };

uint8_t step_of(const ObjectRun& me) { return me.b(step); }
void to_step(const ObjectRun& me, uint8_t s) { me.set_b(step, s); }
// Counts down first and tests the sign after, so a timer set to n gives true on call n + 1: 32
// reaches 0 on the 32nd call and -1 on the 33rd.
bool below_zero(const ObjectRun& me, uint32_t field) {
    me.set_w(field, me.w(field) - 1u);
    return me.ws(field) < 0;
}
// A release step's sequence starts: the wait for its cue begins.
void release_sequence(const ObjectRun& me, HeavyBossAnimSet set) {
    // Clearing cue_wait here gives each release step its full bound; cue never clears it itself.
    arena_sequence(me, set);
    me.set_w(cue_wait, 0);
}
// The cue (a non-zero step code) of this frame, or the bound on the wait.
bool cue(const ObjectRun& me) {
    // Callers run anim_step first, so a cue given on this very frame counts. Without one, the
    // 240th waiting call returns true, and an attack can't hang on its sequence.
    if (me.w(obj::anim_signal) != 0) return true;
    me.set_w(cue_wait, me.w(cue_wait) + 1u);
    return me.w(cue_wait) >= kCueBound;
}

// A list-C object of `type` from the lower half at (x, y, z); 0 when it is full.
uint32_t release_one(const ObjectRun& me, uint16_t type, int x, int y, int z) {
    // The allocator hands its slot back in A1, so the caller's A1 is kept here and put back on
    // both the full and the successful path. Carry clear means a slot was found.
    const uint32_t a1 = M68kRegs.A1;
    me.call(obj_alloc_c_low);
    const uint32_t o = M68kRegs.C == 0 ? M68kRegs.A1 : 0;
    M68kRegs.A1 = a1;
    if (o == 0) return 0;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, type);
    obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(x));
    obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(y));
    obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(z));
    return o;
}

bool facing_right(const ObjectRun& me) { return me.b(obj::flip) != 0; }

// The wind-up: its length from the attack table, then counted down.
void wind_up_step(const ObjectRun& me) {
    // A zero wind_up means not started yet: this frame only loads the length and starts the
    // sequence, and counting begins on the next. With a length of 20, step 2 is set on the 20th
    // frame after this one. The count ends at 0, which leaves the word ready for the next wind-up.
    if (me.w(wind_up) == 0) {
        me.call_d0(obj_set_attack, kWindUpIndex);
        me.set_w(wind_up, me.w(obj::attack));
        arena_sequence(me, kArenaWindUp);
        return;
    }
    me.anim_step();
    me.set_w(wind_up, me.w(wind_up) - 1u);
    if (me.w(wind_up) == 0) to_step(me, 2);
    arena_float(me);
}

// Adds the speed, scaled by 256, to the long depth: a vz of 128 adds 32768, half a unit of the
// high word. The sign is turned only when moving outward, at 56 or less going down and at 127 or
// more going up, so a boss already past a limit turns once and doesn't jitter there.
void depth_sweep(const ObjectRun& me) {
    me.set_l(obj::z, me.l(obj::z) + static_cast<uint32_t>(me.ws(obj::vz) * 256));
    const int16_t vz = me.ws(obj::vz);
    if (vz < 0 ? me.z() <= 56 : me.z() >= 127) me.set_w(obj::vz, static_cast<uint16_t>(-vz));
}

// The two orbiting objects: one at each side, mirrored with the facing.
void close_release(const ObjectRun& me) {
    // Facing right at X 1700 puts the objects at 1748 (side 1) and 1620 (side 0); facing left puts
    // them at 1652 (side 0) and 1780 (side 1). Side 1 is thus the right-hand object either way.
    const bool right = facing_right(me);
    struct Side {
        int dx;
        uint8_t side;
    } sides[2] = {{right ? 48 : -48, static_cast<uint8_t>(right ? 1 : 0)},
                  {right ? -80 : 80, static_cast<uint8_t>(right ? 0 : 1)}};
    for (const Side& s : sides) {
        const uint32_t o = release_one(me, kCloseType, me.x() + s.dx, me.y(), me.z());
        // A full list ends the release, and an object already made stays, so the attack can run
        // with one or none.
        if (o == 0) return;
        obj_set_b(o, 54, s.side);
        // Long +98 gives the object the boss's slot address.
        obj_set_l(o, 98, me.o);
    }
}

void shot_place(const ObjectRun& me, uint32_t o, uint8_t kind) {
    obj_set_b(o, 54, kind);
    obj_set_b(o, obj::flip, me.b(obj::flip));
}
int shot_x(const ObjectRun& me) { return me.x() + (facing_right(me) ? 16 : -16); }

// All four shots start at the same point and differ only in word +72, from 3 down to 0. When the
// list fills up, it is the low numbers that are missing.
void volley_release(const ObjectRun& me) {
    for (int order = 3; order >= 0; --order) {
        const uint32_t o = release_one(me, kShotType, shot_x(me), me.y() + 80, me.z() - 1);
        if (o == 0) return;
        shot_place(me, o, 0);
        obj_set_w(o, 72, static_cast<uint16_t>(order));
    }
}

void ring_release(const ObjectRun& me) {
    struct Shot {
        int direction, variant;
    };
    for (int k = 0; k <= 8; ++k) {
        // The first eight take directions 0, 4, 8 up to 28 with variant 0; the ninth repeats
        // direction 4 with variant 1. The registers are loaded again on each pass, so nothing
        // depends on the spawn keeping them.
        const Shot s = k < 8 ? Shot{4 * k, 0} : Shot{4, 1};
        m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(me.x()));
        m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(me.y() + 80));
        m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(me.z()));
        m68k_set_low_w(M68kRegs.D3, static_cast<uint16_t>(s.direction));
        m68k_set_low_w(M68kRegs.D4, static_cast<uint16_t>(s.variant));
        me.call(spawn_c_type84);
    }
}

// The one attack without a wind-up. The timer is set in step 0 but counts only from step 4, so the
// 33 frames of recovery start after the release, however long the cue took.
void volley(const ObjectRun& me) {
    switch (step_of(me)) {
    case 0:
        to_step(me, 2);
        me.set_w(timer, 32);
        release_sequence(me, kArenaAttack);
        return;
    case 2:
        arena_float(me);
        me.anim_step();
        if (!cue(me)) return;
        to_step(me, 4);
        return volley_release(me);
    default:
        arena_float(me);
        me.anim_step();
        if (below_zero(me, timer)) arena_pattern_draw(me);
        return;
    }
}

// Steps run 0 wind-up, 2 choice, 4 wait for the cue, 6 timed sweep, 8 sweep until lined up with a
// player, 10 strike.
void close_attack(const ObjectRun& me) {
    switch (step_of(me)) {
    case 0: return wind_up_step(me);
    case 2:
        // Above half vitality the attack becomes a volley, but only after the wind-up has played.
        // The step goes back to 0 because volley numbers its own steps, and its first step runs on
        // this same frame.
        if (me.b(close_ready) == 0) {
            me.set_b(pattern, kVolley);
            to_step(me, 0);
            return volley(me);
        }
        to_step(me, 4);
        // Cleared before the objects exist, or a signal left from an earlier close attack would
        // make the new ones strike at once.
        me.set_b(close_signal, 0);
        return release_sequence(me, kArenaSweepStart);
    case 4:
        arena_float(me);
        me.anim_step();
        if (!cue(me)) return;
        to_step(me, 6);
        me.set_w(timer, 128);
        // One random bit picks which way the depth sweep sets off.
        me.set_w(obj::vz, static_cast<uint16_t>((a5_b(kRandom16 + 1) & 1) != 0 ? 128 : -128));
        return close_release(me);
    case 6:
        arena_float(me);
        me.anim_step();
        depth_sweep(me);
        if (below_zero(me, timer)) to_step(me, 8);
        return;
    case 8: {
        arena_float(me);
        me.anim_step();
        depth_sweep(me);
        // The player search answers in A1, so the caller's value is kept around it.
        const uint32_t a1 = M68kRegs.A1;
        me.call(target_player_nearest_z);
        const int16_t pz = obj_ws(player_record_checked(M68kRegs.A1), obj::z_pixel);
        M68kRegs.A1 = a1;
        if (!in_window(me.z() - pz, 8)) return;
        // The sweep stops here, as step 10 no longer calls depth_sweep, so the strike stays at the
        // depth where the player was matched.
        me.set_b(close_signal, 1);
        me.set_w(timer, 32);
        to_step(me, 10);
        return arena_sequence(me, kArenaStrike);
    }
    default:
        arena_float(me);
        if (below_zero(me, timer)) return arena_pattern_draw(me);
        me.anim_step();
        return;
    }
}

void single_shot(const ObjectRun& me) {
    switch (step_of(me)) {
    case 0: return wind_up_step(me);
    case 2:
        to_step(me, 4);
        me.set_w(timer, 56);
        return release_sequence(me, kArenaAttack);
    case 4: {
        arena_float(me);
        me.anim_step();
        if (!cue(me)) return;
        // The step moves on before the slot is asked for: with a full list the shot is lost, yet
        // the attack still runs out its timer and ends.
        to_step(me, 6);
        const uint32_t o = release_one(me, kShotType, shot_x(me), me.y() + 80, me.z() - 1);
        if (o == 0) return;
        shot_place(me, o, 1);
        obj_set_l(o, 98, me.o);
        return;
    }
    default:
        arena_float(me);
        me.anim_step();
        if (below_zero(me, timer)) arena_pattern_draw(me);
        return;
    }
}

// Unlike the other attacks, this one doesn't float while it waits for the cue; floating resumes in
// the last step, for the 80 frames before the timer falls below zero.
void ring_shot(const ObjectRun& me) {
    switch (step_of(me)) {
    case 0: return wind_up_step(me);
    case 2:
        to_step(me, 4);
        me.set_w(timer, 80);
        return release_sequence(me, kArenaAttack);
    case 4:
        me.anim_step();
        if (!cue(me)) return;
        ring_release(me);
        return to_step(me, 6);
    default:
        me.anim_step();
        if (below_zero(me, timer)) return arena_pattern_draw(me);
        arena_float(me);
        return;
    }
}

}  // namespace

// The pattern byte picks the attack and the step byte its phase, so a new attack must enter with
// step 0. Each one ends by calling arena_pattern_draw, which chooses what comes next.
void arena_attack_step(const ObjectRun& me) {
    switch (me.b(pattern)) {
    case kClose: return close_attack(me);
    case kVolley: return volley(me);
    case kSingle: return single_shot(me);
    case kRing: return ring_shot(me);
    default: return arena_pattern_draw(me);  // a pattern byte the type has not (damaged): draw again
    }
}

}  // namespace tallowmere
