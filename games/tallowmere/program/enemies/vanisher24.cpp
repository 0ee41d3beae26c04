// The vanishing thrower, list-A type 24, and its vanish puff, list-F type 8
// (vanisher24.h).
#include "games/tallowmere/program/enemies/vanisher24.h"

#include "games/tallowmere/data/animations/brute_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/enemy_slot.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage_objects/stage_scripts.h"

namespace tallowmere {

namespace {

using namespace vanisher;

constexpr uint16_t kRandom16High = 0x8F17;
// Facing bytes here are either 0 or this value, so throw_projectile() can turn one round by
// subtraction: 32 - 32 = 0 and 32 - 0 = 32.
constexpr uint8_t kFacingRight = 32;
constexpr uint16_t kSoundThrow = 42, kSoundHurt = 99, kSoundDeath = 97;
constexpr uint16_t kDeathPoints = 55;
constexpr uint16_t kCompanionType = 8, kProjectileType = 12, kPuffType = 8;
constexpr uint16_t kPathLoopStart = 13;

// The slot being run. vanisher_run() points it at A0 before anything else and the helpers below
// all work on it, so none of them may run ahead of that.
EnemySlot me{0};

void anim(int table, int sequence) { me.anim_set(vanisher_anim_table(table), sequence); }
void anim_start(int table) {
    anim(table, 0);
    me.anim_step();
}

// Probes on both sides of the current depth: from z 100 it probes at 116 and then at 84. The three
// steps add up to zero, so z returns to its start if the probes leave it alone.
void depth_probe() {
    me.set_w(obj::z_pixel, me.w(obj::z_pixel) + 16u);
    me.probe();
    me.set_w(obj::z_pixel, me.w(obj::z_pixel) - 32u);
    me.probe();
    me.set_w(obj::z_pixel, me.w(obj::z_pixel) + 16u);
}

// Works from the player record that target_player_random leaves in A1. If that player is not
// active, the thrower stands at a fixed offset from the camera, keeps its old facing and raises
// placed_by_camera, which makes appear() hold back the attack.
void place_near_player() {
    me.set_b(placed_by_camera, 0);
    me.call(target_player_random);
    const uint32_t p = player_record_checked(M68kRegs.A1);
    if (obj_b(p, obj::active) == 0) {
        me.set_b(placed_by_camera, 1);
        me.set_w(obj::x_pixel, a5_rw(kCameraX) + 192u);
        me.set_w(obj::z_pixel, a5_rw(kCameraY) + 128u);
        return;
    }
    me.set_w(obj::z_pixel, static_cast<uint16_t>(obj_ws(p, obj::z_pixel) +
                                                 kVanisherOffsetsZ[(random_draw(kRandom18, 16215) & 30) / 2]));
    // The mask 30 gives an even byte offset, so halving it yields entry 0-15 of a block, and
    // difficulty bits 6 and 7 choose one of four blocks. The largest index is (30 + 192) / 2 =
    // 111, inside the 128 entries.
    const unsigned byte_index = (random_draw(kRandom16, 21879) & 30) + (a5_rw(kDifficultyWord) & 0xC0);
    const int16_t offset = kVanisherOffsetsX[me.b(attack_choice) != 0 ? 0 : 1][byte_index / 2];
    int16_t x = static_cast<int16_t>(obj_ws(p, obj::x_pixel) + offset);
    // One unsigned compare tests both edges, as an x left of the camera wraps to a large number:
    // 17 to 366 pixels from the camera pass. Otherwise the offset changes side: with camera 1000,
    // player 1300 and offset 160, x 1460 becomes 1140.
    if (static_cast<uint16_t>(x - a5_rw(kCameraX) - 17) >= 350) x = static_cast<int16_t>(x - 2 * offset);
    me.set_w(obj::x_pixel, static_cast<uint16_t>(x));
    depth_probe();
    me.set_b(obj::flip, static_cast<int16_t>(obj_ws(p, obj::x_pixel) - me.x()) > 0 ? kFacingRight : 0);
}

void hit_check() {
    me.set_b(obj::hit_mirror, me.b(obj::flip));
    me.call(obj_hit_check);
    if (me.w(obj::hit_result) != 0) me.restart(kVanishHurt);
}

void vanish() {
    const uint32_t o = me.address();
    // The allocator hands over the new slot in A1 with carry clear on success, and A0 is put back
    // either way. Without a slot there is no puff, but the thrower still vanishes.
    obj_alloc_f();
    M68kRegs.A0 = o;
    if (m68k_cc()) {
        const uint32_t puff = M68kRegs.A1;
        obj_set_b(puff, obj::active, 1);
        obj_set_w(puff, obj::type, kPuffType);
        obj_set_b(puff, 54, 0);
        obj_set_b(puff, obj::palette, me.b(obj::palette));
        obj_set_b(puff, obj::flip, me.b(obj::flip));
        obj_set_w(puff, obj::x_pixel, me.w(obj::x_pixel));
        obj_set_w(puff, obj::z_pixel, me.w(obj::z_pixel));
    }
    me.restart(kVanishAppear);
    const uint16_t level = a5_rw(kDifficultyWord);
    // Drawn now because place_near_player() needs the choice to pick its X offsets. Difficulty
    // words above 15 use the last row: 20 reads row 15, where 4 of the 16 entries mean throwing,
    // against 12 in row 0.
    me.set_b(attack_choice, kVanisherAttackChoice[level < 16 ? level : 15][random_draw(kRandom16, 291) & 15]);
}

void remove() {
    m68k_set_low_w(M68kRegs.D3, 2);
    me.call(spawn_d_type20);
    me.call(obj_free_a);
}

// ---- The sub-states of routine 2 -------------------------------------------------

void path() {
    switch (me.b(obj::sub_state2)) {
    case 0: {
        me.set_b(obj::sub_state2, 2);
        // Sub-state 2 counts the display time down, but it is tested only here, so the sequence in
        // progress is finished before the thrower hides.
        if (me.ws(timer) < 0) {
            me.set_b(obj::sub_state2, 4);
            me.set_w(timer, 120);
            me.draw();
            break;
        }
        // A damaged index takes the loop's first stop.
        const uint8_t i = me.b(path_index) < kVanisherPathStops.size() ? me.b(path_index) : kPathLoopStart;
        me.set_b(path_index, i);
        me.set_w(obj::x_pixel, static_cast<uint16_t>(kVanisherPathStops[i].x));
        me.set_w(obj::z_pixel, static_cast<uint16_t>(kVanisherPathStops[i].z));
        me.set_b(obj::flip, kVanisherPathStops[i].facing);
        // The sequence the last one named (a number outside the table: the first).
        const uint16_t next = me.w(obj::anim_signal);
        anim(kVanisherPath, next < kVanisherPathSequences ? next : 0);
        me.anim_step();
        me.draw();
        break;
    }
    case 2:
        me.set_w(timer, me.w(timer) - 1u);
        if (me.anim_step()) {
            me.set_b(obj::sub_state2, 0);
            const uint8_t i = static_cast<uint8_t>(me.b(path_index) + 1);
            // Stops 0-12 are visited once; after stop 23 the index 24 goes back to 13, so 13-23
            // repeat.
            me.set_b(path_index, i >= kVanisherPathStops.size() ? kPathLoopStart : i);
        }
        me.draw();
        break;
    default: {
        const int16_t left = static_cast<int16_t>(me.w(timer) - 1);
        me.set_w(timer, static_cast<uint16_t>(left));
        if (left < 0) {
            me.restart(kVanishAppear);
            // The placing is done right here, so appear() has to begin at sub-state 2; from 0 it
            // would draw another place and start the animation over.
            me.set_b(obj::sub_state2, 2);
            place_near_player();
            depth_probe();
            anim_start(kVanisherAppear);
        }
        break;
    }
    }
}

void appear() {
    if (me.b(obj::sub_state2) == 0) {
        place_near_player();
        depth_probe();
        me.set_b(obj::sub_state2, 2);
        anim_start(kVanisherAppear);
    } else if (!me.anim_step()) {
        // While appearing, the thrower can be hit only on animation frames that carry a signal.
        if (me.w(obj::anim_signal) != 0) hit_check();
    } else {
        bool go = true;
        if (me.b(placed_by_camera) != 0) {
            me.call(target_player_random);
            // A thrower placed by the camera asks again each frame until the drawn player is
            // active, then attacks from where it stands.
            go = obj_b(player_record_checked(M68kRegs.A1), obj::active) != 0;
        }
        if (go) me.restart(kVanishAttack);
    }
    me.draw();
}

void companions() {
    const uint32_t o = me.address();
    const bool facing = me.w(obj::flip) != 0;  // the facing word, +47 with it
    for (int n = 0; n < 2; ++n) {
        obj_alloc_b();
        M68kRegs.A0 = o;
        if (!m68k_cc()) continue;
        const uint32_t c = M68kRegs.A1;
        obj_set_b(c, obj::active, 1);
        obj_set_w(c, obj::type, kCompanionType);
        obj_set_l(c, companion_owner, o);
        obj_set_b(c, 54, static_cast<uint32_t>(n));
        const int16_t dx = n == 0 ? (facing ? -8 : 8) : (facing ? 16 : -16);
        obj_set_w(c, obj::x_pixel, static_cast<uint16_t>(me.x() + dx));
        obj_set_w(c, obj::z_pixel, static_cast<uint16_t>(me.z() + (n == 0 ? -16 : 16)));
    }
}

void throw_projectile() {
    const uint32_t o = me.address();
    obj_alloc_c_low();
    M68kRegs.A0 = o;
    // Without a free slot projectile_kind stays as it is, so the next throw brings the kind this
    // one would have had.
    if (!m68k_cc()) return;
    const uint32_t c = M68kRegs.A1;
    obj_set_b(c, obj::active, 1);
    obj_set_w(c, obj::type, kProjectileType);
    obj_set_b(c, 54, me.b(projectile_kind));
    obj_set_b(c, obj::flip, static_cast<uint8_t>(kFacingRight - me.b(obj::flip)));
    obj_set_w(c, obj::x_pixel, static_cast<uint16_t>(me.x() + (me.b(obj::flip) != 0 ? 70 : -70)));
    obj_set_w(c, obj::y_pixel, 44);
    obj_set_w(c, obj::z_pixel, me.w(obj::z_pixel));
    me.set_b(projectile_kind, (me.b(projectile_kind) + 1u) & 3u);
}

void attack() {
    switch (me.b(obj::sub_state2)) {
    case 0:
        if (me.b(attack_choice) == 0) {
            me.set_b(obj::sub_state2, 2);
            companions();
            anim_start(kVanisherSummon);
            break;
        }
        [[fallthrough]];
    case 4:
        me.set_b(obj::sub_state2, 6);
        me.set_w(timer, 4);
        me.set_b(projectile_kind, 0);
        anim_start((a5_b(kRandom16High) & 2) != 0 ? kVanisherThrowA : kVanisherThrowB);
        break;
    case 2:
        if (me.anim_step()) vanish();
        else hit_check();
        break;
    default: {
        if (me.anim_step()) {
            vanish();
            // Leaving here skips hit_check(), whose restart into the hurt state would override the
            // vanish just begun.
            break;
        }
        const uint16_t signal = me.w(obj::anim_signal);
        if ((signal & 0xFF00) != 0) me.sound(kSoundThrow);
        if (signal != 0) {
            // Only signalled frames count. From 4 the count runs 3, 2, 1, 0, -1, so every fifth
            // such frame throws, whether or not it also plays the sound.
            const int16_t left = static_cast<int16_t>(me.w(timer) - 1);
            me.set_w(timer, static_cast<uint16_t>(left));
            if (left < 0) {
                me.set_w(timer, 4);
                throw_projectile();
            }
        }
        hit_check();
        break;
    }
    }
    me.draw();
}

// Reached from hurt() when vitality is gone, and from death() at any sub-state but 2. Setting 2
// here keeps death() from starting over, so the sound and the points come once.
void death_start() {
    me.restart(kVanishDeath);
    me.set_b(obj::sub_state2, 2);
    me.sound(kSoundDeath);
    me.award(kDeathPoints);
    anim_start(kVanisherDeath);
}

// hit_check() is not called in this state, so a new hit cannot start the recoil over.
void hurt() {
    switch (me.b(obj::sub_state2)) {
    case 0:
        me.set_b(obj::sub_state2, 2);
        me.sound(kSoundHurt);
        anim_start(kVanisherHurt);
        break;
    case 2: {
        const bool facing = me.b(obj::flip) != 0;
        m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(me.x() + (facing ? 16 : -16)));
        m68k_set_low_w(M68kRegs.D1, me.w(obj::y_pixel));
        m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(me.z() - 1));
        m68k_set_low_w(M68kRegs.D3, facing ? 1 : 129);
        me.call(spawn_f_type20);
        me.set_w(obj::x_pixel, static_cast<uint16_t>(me.x() + (facing ? -3 : 3)));
        if (me.anim_step()) {
            me.set_b(obj::sub_state2, 4);
            me.set_w(shake_x, me.w(obj::x_pixel));
            me.set_w(timer, 16);
        }
        break;
    }
    default: {
        const uint16_t left = static_cast<uint16_t>(me.w(timer) - 1);
        me.set_w(timer, left);
        // From 16 this shakes for 15 frames and settles on the next. Each shake lies -3 to 3
        // pixels from the stored shake_x, not from the current x, so the steps cannot add up to a
        // drift.
        if (left != 0) {
            int16_t s = static_cast<int16_t>(random_draw(kRandom16, 31205) & 3);
            if ((random_draw(kRandom18, 7483) & 1) != 0) s = static_cast<int16_t>(-s);
            me.set_w(obj::x_pixel, static_cast<uint16_t>(me.ws(shake_x) + s));
            break;
        }
        me.set_w(obj::x_pixel, me.w(shake_x));
        me.set_w(shake_x, 0);
        if (me.w(obj::vitality) != 0) vanish();
        else death_start();
        break;
    }
    }
    me.draw();
}

void death() {
    if (me.b(obj::sub_state2) != 2) {
        death_start();
    } else if (me.anim_step()) {
        remove();
        // The slot has just been given back, so the draw at the end must not run.
        return;
    } else {
        m68k_set_low_w(M68kRegs.D0, me.w(obj::x_pixel));
        m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>((random_draw(kRandom24, 4543) & 31) + me.w(obj::anim_signal)));
        m68k_set_low_w(M68kRegs.D2, me.w(obj::z_pixel));
        // Gives 29, 30, 31, 0, 1, 2, 3 or 4: a draw of 5 makes 34, which the mask wraps to 2.
        m68k_set_low_w(M68kRegs.D3, ((random_draw(kRandom16, 30709) & 7) + 29) & 31);
        m68k_set_low_w(M68kRegs.D4, (random_draw(kRandom18, 12695) & 3) + 3);
        me.call(spawn_e_type4);
        me.set_w(timer, random_draw(kRandom20, 29086) & 7);
    }
    me.draw();
}

void setup() {
    me.set_b(obj::routine, 2);
    a5_wb(kCameraMode, 1);
    me.set_b(obj::draw_flags, 2);
    me.set_b(obj::hit_flags, 3);
    me.set_b(obj::hit_reaction, 0);
    me.set_b(path_index, 0);
    me.set_b(placed_by_camera, 0);
    // path() takes its first sequence number from this cell, so clearing it starts the display
    // with sequence 0.
    me.set_w(obj::anim_signal, 0);
    me.ground();
    me.set_w(timer, 300);
    me.set_b(obj::sub_state, kVanishPath);
    me.set_b(obj::sub_state2, 0);
    me.set_vitality(11);
}

void active() {
    switch (me.b(obj::sub_state)) {
    case kVanishAppear: appear(); break;
    case kVanishAttack: attack(); break;
    case kVanishHurt: hurt(); break;
    case kVanishDeath: death(); break;
    case kVanishPath: path(); break;
    default: me.restart(kVanishAppear); break;
    }
    // death() may have freed the slot during the switch, and a slot that is no longer active is
    // not probed.
    if (me.b(obj::active) != 0) me.probe();
}

}  // namespace

void vanisher_run() {
    me = EnemySlot(M68kRegs.A0);
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: setup(); break;
    case 2: active(); break;
    default: remove(); break;
    }
    M68kRegs.A0 = me.address();
    M68kRegs.D7 = d7;
}

// Works on its own slot object and leaves the thrower's shared one alone. The first run sets up
// and already takes an animation step; a puff whose animation has ended is freed instead of drawn.
void vanish_puff_run() {
    EnemySlot puff(M68kRegs.A0);
    const int32_t d7 = M68kRegs.D7;
    bool ended = false;
    if (puff.b(obj::routine) == 0) {
        puff.set_b(obj::routine, 2);
        puff.set_b(obj::draw_flags, 2);
        if (puff.b(54) != 0) {
            // A sequence number past the second table takes its first.
            const uint16_t s = puff.w(puff_sequence);
            puff.anim_set(vanisher_anim_table(kVanisherPuff2), s < kVanisherPuff2Sequences ? s : 0);
        } else {
            puff.anim_set(vanisher_anim_table(kVanisherPuff), 0);
        }
        ended = puff.anim_step();
    } else {
        ended = puff.anim_step();
    }
    if (ended) puff.call(obj_free_f);
    else puff.draw();
    M68kRegs.A0 = puff.address();
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
