// The latching creature and its splash fragments (latching_creature.h).
#include "games/tallowmere/program/enemies/latching_creature.h"

#include "games/tallowmere/data/animations/light_enemy_animations.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/hits/hit_tables.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {

// Drives a small enemy that stands, walks or jumps until it touches a player, then clings and
// drains vitality until it is shaken off, struck or the player runs out, and also the splash
// fragments it throws. obj_type_a60 and obj_type_f40 dispatch on the routine byte; in routine 2,
// acting runs one step, then the contact test, then the hit test. A latch is shared state: the
// creature writes the player's routine, held mark and holder, and reads the shake count back from
// the player's record.
const uint8_t kCreatureChoice[16] = {2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 6, 6, 6, 6, 6};

namespace {

using namespace creature;
using kit::random_draw;

constexpr uint16_t kLandSound = 75, kStruckSound = 70;
constexpr uint8_t kFacingRight = 32;

void call(uint32_t o, M68kRoutine r) { kit::call(o, r); }
// Bit 7 of the variant marks the strong kind, which drains faster and walks by another motion
// table. Bit 0 is separate and makes the creature cling before it enters.
bool strong(uint32_t o) { return (obj_b(o, variant) & 0x80) != 0; }
void anim(uint32_t o, LightAnimSet table, int sequence = 0) { kit::anim_set(o, light_anim_table(table), sequence); }
void states(uint32_t o, uint8_t r, uint8_t s5, uint8_t s6, uint8_t s7) {
    obj_set_b(o, obj::routine, r);
    obj_set_b(o, obj::sub_state, s5);
    obj_set_b(o, obj::sub_state2, s6);
    obj_set_b(o, obj::sub_state3, s7);
}
// Clearing sub_state2 matters: the stand, walk, jump and latch steps take 0 as the sign to run
// their set-up pass.
void to_choose(uint32_t o) { states(o, 2, kCreatureChoose, 0, 0); }
// The word timer less one; true when it reached 0.
bool timer_done(uint32_t o) {
    // A timer already at 0 wraps to 65535 instead of finishing, so it must be loaded with at least
    // 1 before the countdown.
    const uint16_t left = static_cast<uint16_t>(obj_w(o, timer) - 1);
    obj_set_w(o, timer, left);
    return left == 0;
}
void face_by_speed(uint32_t o) {
    const int16_t vx = obj_ws(o, obj::vx);
    // Zero speed keeps the old facing.
    if (vx != 0) obj_set_b(o, obj::flip, vx >= 0 ? kFacingRight : 0);
}
// Direction +47 toward the nearest player.
void aim(uint32_t o) {
    M68kRegs.A1 = kit::nearest_player(o);
    call(o, obj_direction_to_target);
    obj_set_b(o, obj::direction, static_cast<uint8_t>(M68kRegs.D0));
}
void motion(uint32_t o, M68kRoutine selector, uint16_t table) {
    m68k_set_low_w(M68kRegs.D0, table);
    call(o, selector);
}

// ---- The contact test ------------------------------------------------------------------

bool contact(uint32_t o, uint32_t p) {
    // A player can be caught only while active, not passing through and in routine 2 with
    // sub_state up to 5. Latching moves the player to routine 4, so a second creature can't take
    // the same one.
    if (obj_b(p, obj::active) == 0 || obj_b(p, latch::kPasses) != 0 || obj_b(p, obj::routine) != 2 ||
        obj_b(p, obj::sub_state) > 5)
        return false;
    const uint32_t box = hit_box_entry(obj_w(p, obj::hitbox));
    if (box == 0) return false;
    // The box entry holds centre offset and half-size pairs in the order Z, X, Y; the X offset is
    // negated for a mirrored player.
    auto word = [box](int i) { return static_cast<int>(static_cast<int16_t>(m68k_read_w(box + 2u * i))); };
    const int dz = word(0), hz = word(1), hx = word(3), dy = word(4), hy = word(5);
    const int dx = obj_b(p, latch::kMirror) != 0 ? -word(2) : word(2);
    auto within = [](int d, int half) { return (d < 0 ? -d : d) <= half; };
    // The creature's own half-sizes are 4 in Z, 20 in X and 16 in Y, with its centre 16 above its
    // feet. The limits are inclusive: against a box of half-width 12, centres 32 apart touch and
    // 33 do not.
    if (!within(obj_ws(p, obj::z_pixel) + dz - kit::z_of(o), hz + 4)) return false;
    if (!within(obj_ws(p, obj::x_pixel) + dx - kit::x_of(o), hx + 20)) return false;
    if (!within(obj_ws(p, obj::y_pixel) + dy - (kit::y_of(o) + 16), hy + 16)) return false;
    // Success has side effects: it restarts the latch step from its set-up. latch_step, which
    // tests contact again, must therefore set its own sub_state2 after the call.
    states(o, 2, kCreatureLatch, 0, 0);
    obj_set_l(o, latched, p);
    obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(obj_ws(p, obj::z_pixel) - 1));
    return true;
}

void contact_all(uint32_t o) {
    // Records are tried in order and the first match ends the search, so the earlier player wins
    // when two are in reach.
    for (int n = 0; n < kPlayerCount; ++n)
        if (contact(o, a5_address(static_cast<uint16_t>(kPlayerRecord1 + n * kPlayerRecordBytes)))) return;
}

// ---- Hits and the end ------------------------------------------------------------------

uint16_t hit_kind(uint32_t o) { return obj_w(o, obj::hit_result) & 15; }

// Award and owner count both need the object's fields, so the slot is freed last.
void death_and_free(uint32_t o) {
    kit::award(o, strong(o) ? 35 : 28);
    kit::owner_count_lower(o);
    call(o, obj_free_a);
}

void fragment(uint32_t o, int16_t x, uint8_t side) {
    kit::position_d0_d2(x, static_cast<int16_t>(kit::y_of(o) + 8), static_cast<int16_t>(kit::z_of(o) + 1));
    m68k_set_low_w(M68kRegs.D3, side);
    call(o, spawn_f_type40);
}

void knocked_back(uint32_t o) {
    call(o, obj_move_xy);
    if (!kit::anim_step(o)) return call(o, draw_list3_add);
    const uint16_t k = hit_kind(o);
    // Kinds 4 and 5 leave an item where the creature ended up; the frame that ends the animation
    // frees the slot without drawing it.
    if (k == 4 || k == 5)
        kit::item_at(o, kit::x_of(o), static_cast<int16_t>(kit::y_of(o) + 16), kit::z_of(o), k == 4 ? 0 : 3);
    death_and_free(o);
}

void struck(uint32_t o) {
    // The 2 in sub_state3 makes the dispatcher go on with knocked_back; with 0 it would enter
    // struck again on the next frame.
    states(o, 4, 0, 0, 2);
    kit::stop(o);
    const bool hitter_right = obj_ws(kit::hitter(o), obj::x_pixel) > kit::x_of(o);
    obj_set_b(o, obj::flip, hitter_right ? kFacingRight : 0);
    // The push is away from the striker, and one at the same X counts as being on the left. For
    // kinds 4 and 5 it is cancelled below, along with the sound, fragments and drop.
    obj_set_w(o, obj::vx, static_cast<uint16_t>(hitter_right ? -768 : 768));
    const uint16_t k = hit_kind(o);
    if (k == 4 || k == 5) {
        obj_set_w(o, obj::vx, 0);
    } else {
        kit::sound(o, kStruckSound);
        for (int i = 0; i < 4; ++i)
            fragment(o, static_cast<int16_t>(kit::x_of(o) + (random_draw(kRandom16, 2744) & 31) - 16),
                     obj_b(o, obj::flip) == 0 ? 1 : 2);
        kit::drop(o, strong(o) ? 22 : 21);
    }
    anim(o, kAnimCreatureHurt);
    knocked_back(o);
}

// ---- The steps of routine 2 ------------------------------------------------------------

void acting(uint32_t o, uint16_t d7);

void choose(uint32_t o, uint16_t d7) {
    // Of the 16 entries, two are 2, nine are 4 and five are 6. None may equal kCreatureChoose, or
    // this call and acting would nest again with a new draw.
    states(o, 2, kCreatureChoice[random_draw(kRandom18, -28280) & 15], 0, 0);
    // The acting routine runs again from its start within this frame.
    acting(o, d7);
}

void stand(uint32_t o) {
    if (obj_b(o, obj::sub_state2) == 0) {
        obj_set_b(o, obj::sub_state2, 2);
        kit::stop(o);
        // Setting bit 6 on a draw of 0-63 gives a wait of 64-127 frames.
        obj_set_w(o, timer, (random_draw(kRandom1A, -29751) & 63) | 64u);
        if (obj_b(o, obj::anim_signal) != 1) anim(o, kAnimCreatureStand);
        return;
    }
    kit::anim_step(o);
    if (timer_done(o)) to_choose(o);
}

void walk(uint32_t o) {
    if (obj_b(o, obj::sub_state2) == 0) {
        obj_set_b(o, obj::sub_state2, 2);
        kit::stop(o);
        // The aim is taken once, ahead of the motion table, and the facing comes from the speed
        // that results. The walk then holds its course for 32-47 frames; a draw of 5 gives 37.
        aim(o);
        motion(o, obj_set_motion_table_a, strong(o) ? 45 : 41);
        face_by_speed(o);
        obj_set_w(o, timer, (random_draw(kRandom1A, 6021) & 15) | 32u);
        if (obj_b(o, obj::anim_signal) != 2) anim(o, kAnimCreatureWalk, strong(o) ? 7 : 0);
        return;
    }
    kit::anim_step(o);
    call(o, obj_move_dir_xz);
    kit::probe(o);
    if (timer_done(o)) to_choose(o);
}

void air(uint32_t o) {
    kit::anim_step(o);
    call(o, obj_move_xyz);
    kit::probe(o);
    if (kit::y_of(o) >= 0) return;
    // Landing goes back to sub_state2 2, the value the crouch uses. jump tells them apart by
    // vertical speed and acceleration, so kit::stop has to leave both at 0.
    obj_set_b(o, obj::sub_state2, 2);
    obj_set_l(o, obj::y, 0);
    kit::stop(o);
    kit::sound(o, kLandSound);
    anim(o, kAnimCreatureLanding);
}

void jump(uint32_t o) {
    switch (obj_b(o, obj::sub_state2)) {
    case 0:
        obj_set_b(o, obj::sub_state2, 2);
        aim(o);
        motion(o, obj_set_motion_table_b, 8);
        // The take-off speed is stored before the crouch animation plays, but nothing moves until
        // sub_state2 is 4. Non-zero values here are what show that the leap is still to come.
        obj_set_w(o, obj::vy, 512);
        obj_set_w(o, obj::ay, static_cast<uint16_t>(-10));
        face_by_speed(o);
        anim(o, kAnimCreatureCrouch);
        return;
    case 2:
        if (!kit::anim_step(o)) return;
        if (obj_w(o, obj::vy) == 0 && obj_w(o, obj::ay) == 0) return to_choose(o);
        obj_set_b(o, obj::sub_state2, 4);
        anim(o, kAnimCreatureAir);
        return air(o);
    default: return air(o);
    }
}

void release_player(uint32_t o, uint32_t p) {
    obj_set_b(p, obj::routine, 4);
    obj_set_b(p, obj::sub_state, 12);
    obj_set_b(p, obj::sub_state2, 0);
    obj_set_b(p, obj::sub_state3, 0);
    to_choose(o);
}

void hold(uint32_t o) {
    if (kit::anim_step(o)) anim(o, kAnimCreatureHold, (random_draw(kRandom16, -29787) & 1) != 0 ? 4 : 0);
    const uint32_t p = kit::record_or_first(obj_l(o, latched));
    // Routine 4 with sub_state 4 is the held state latch_step wrote. If the player has left it for
    // any reason, the creature lets go without touching the record.
    if (obj_b(p, obj::active) == 0 || obj_b(p, obj::routine) != 4 || obj_b(p, obj::sub_state) != 4)
        return to_choose(o);
    if (obj_w(p, obj::vitality) == 0) return release_player(o, p);
    if (obj_b(p, latch::kPasses) != 0) return to_choose(o);
    obj_set_b(p, latch::kHeldMark, 1);
    obj_set_l(p, latch::kHolder, o);
    const uint8_t wait = obj_b(o, drain);
    if (wait != 0) {
        obj_set_b(o, drain, wait - 1u);
    } else {
        // The wait counts down to 0 and the next frame drains, so a reload of 6 costs one vitality
        // every 7 frames and 9 one every 10. The zero test above keeps the subtraction from
        // wrapping.
        obj_set_b(o, drain, strong(o) ? 6 : 9);
        recorder_note_miss();
        const uint16_t v = static_cast<uint16_t>(obj_w(p, obj::vitality) - 1);
        obj_set_w(p, obj::vitality, v);
        if (v == 0) return release_player(o, p);
    }
    const uint8_t count = obj_b(p, latch::kShakeCount);
    if (count == 0) return;
    if (count >= 10) {
        // Being shaken off involves no strike, so a hit result is made up with byte 2 of the
        // player's record in its high byte before the award is given.
        obj_set_w(o, obj::hit_result, static_cast<uint16_t>(obj_b(p, 2) << 8));
        return death_and_free(o);
    }
    // Reacts only when the count passes its previous best, so a count that stands still throws
    // nothing; 6 to 9 throw one fragment for each new best.
    if (count <= obj_b(o, best)) return;
    obj_set_b(o, best, count);
    if (count > 5) fragment(o, static_cast<int16_t>(kit::x_of(o) + (random_draw(kRandom24, -30219) & 31) - 16), 0);
}

void latch_step(uint32_t o) {
    const uint32_t p = kit::record_or_first(obj_l(o, latched));
    switch (obj_b(o, obj::sub_state2)) {
    case 0:
        obj_set_b(o, obj::sub_state2, 2);
        kit::stop(o);
        obj_set_b(o, best, 0);
        obj_set_b(o, obj::flip, obj_ws(p, obj::x_pixel) > kit::x_of(o) ? kFacingRight : 0);
        anim(o, kAnimCreatureLatch);
        return;
    case 2:
        if (!kit::anim_step(o)) {
            if (obj_w(o, obj::anim_signal) != 0) obj_set_w(o, obj::x_pixel, obj_w(p, obj::x_pixel));
            return;
        }
        // The player may have moved during the latch animation, so contact is tested again before
        // the hold begins; a miss sends the creature back to choosing.
        if (!contact(o, p)) return to_choose(o);
        obj_set_b(o, obj::sub_state2, 4);
        obj_set_b(p, obj::routine, 4);
        obj_set_b(p, obj::sub_state, 4);
        obj_set_b(p, obj::sub_state2, 4);
        obj_set_b(p, obj::sub_state3, 0);
        obj_set_l(p, latch::kHolder, o);
        obj_set_w(o, obj::x_pixel, obj_w(p, obj::x_pixel));
        obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(obj_ws(p, obj::z_pixel) - 1));
        // The first drain comes on the first hold frame for the strong kind and after 60 frames of
        // waiting for the other.
        obj_set_b(o, drain, strong(o) ? 0 : 60);
        anim(o, kAnimCreatureHold);
        return;
    default: return hold(o);
    }
}

void acting(uint32_t o, uint16_t d7) {
    // The freeze byte stops the steps and the contact test; the hit test and drawing carry on.
    if (a5_b(kFreezeByte) == 0) {
        switch (obj_b(o, obj::sub_state)) {
        case kCreatureChoose: choose(o, d7); break;
        case kCreatureStand: stand(o); break;
        case kCreatureWalk: walk(o); break;
        case kCreatureJump: jump(o); break;
        case kCreatureLatch: latch_step(o); break;
        default: to_choose(o); break;  // a step no table names
        }
        // hold may have freed the slot, and going on would test and draw a dead object.
        if (obj_b(o, obj::active) == 0) return;  // shaken off and freed
        if (obj_b(o, obj::routine) == 2 && obj_b(o, obj::sub_state) <= 5) contact_all(o);
    }
    // A choice frame comes here twice (the nested run and its own); a hit
    // the nested run already took is not taken again.
    if (obj_b(o, obj::routine) == 2 && kit::paced(d7, 3)) {
        call(o, obj_hit_check);
        // struck draws the object itself, so this path must return ahead of the draw below.
        if (obj_w(o, obj::hit_result) != 0) return struck(o);
        call(o, obj_offscreen_check);
    }
    call(o, draw_list3_add);
}

// ---- Routine 0 -------------------------------------------------------------------------

void entry_step(uint32_t o) {
    if (obj_b(o, obj::sub_state) == 0) {
        obj_set_b(o, obj::sub_state, 2);
        obj_set_b(o, obj::shadow, 4);
        obj_set_b(o, obj::draw_flags, 2);
        obj_set_w(o, obj::vitality, 1);
        obj_set_b(o, obj::hit_flags, 3);
        if (strong(o)) {
            obj_set_b(o, obj::draw_flags, 3);
            obj_set_b(o, obj::palette, 15);
        }
        // An entry distance that is already set is kept; 0 is replaced by 321-352 pixels from the
        // camera's left edge.
        if (obj_w(o, entry) == 0) obj_set_w(o, entry, 352u - (random_draw(kRandom16, -28273) & 31));
        if ((obj_b(o, variant) & 1) != 0) anim(o, kAnimCreatureCling);
        else anim(o, kit::y_of(o) == 0 ? kAnimCreatureStand : kAnimCreatureAir);
    } else {
        kit::anim_step(o);
        if (static_cast<int16_t>(kit::x_of(o) - a5_rw_s(kCameraX)) <= obj_ws(o, entry)) {
            // to_choose comes first because it resets the sub-states. A creature above the ground
            // then enters the jump at sub_state2 4, falling without a crouch.
            to_choose(o);
            obj_set_w(o, timer, 0);
            if (kit::y_of(o) != 0) {
                obj_set_b(o, obj::sub_state, kCreatureJump);
                obj_set_b(o, obj::sub_state2, 4);
                obj_set_w(o, obj::ay, static_cast<uint16_t>(-16));
                if ((obj_b(o, variant) & 1) != 0) obj_set_w(o, obj::vz, static_cast<uint16_t>(-64));
                anim(o, kAnimCreatureAir);
            }
        }
    }
    call(o, draw_list3_add);
}

// ---- The splash fragment ---------------------------------------------------------------

constexpr LightAnimSet kFlights[4] = {kAnimSplashFlight0, kAnimSplashFlight0, kAnimSplashFlight1, kAnimSplashFlight2};

void fragment_flight(uint32_t o) {
    kit::anim_step(o);
    call(o, obj_move_xyz);
    kit::probe(o);
    call(o, obj_offscreen_check);
    // Routine 6 after the off-screen check means the fragment has left: it is not drawn, and
    // obj_type_f40 frees it through its default case.
    if (obj_b(o, obj::routine) == 6) return;
    if (kit::y_of(o) < 0) {
        obj_set_b(o, obj::routine, 4);
        // The signal is read before the new animation is set, since it belongs to the flight;
        // values above 1 use landing sequence 0.
        const uint16_t splash = obj_w(o, obj::anim_signal);
        anim(o, kAnimSplashLand, splash <= 1 ? splash : 0);
    }
    call(o, draw_list3_add);
}

void fragment_setup(uint32_t o) {
    obj_set_b(o, obj::routine, 2);
    // Speed is 0-1023 across, with side 1 keeping it positive, 2 negating it and other values
    // leaving the sign to a draw. Upward speed is 512-1023 and depth -511 to 511.
    int16_t vx = static_cast<int16_t>(random_draw(kRandom16, 31656) & 0x3FF);
    const uint8_t side = obj_b(o, 54);
    if (side == 2 || (side != 1 && (random_draw(kRandom18, -25848) & 1) != 0)) vx = static_cast<int16_t>(-vx);
    obj_set_w(o, obj::vx, static_cast<uint16_t>(vx));
    obj_set_w(o, obj::vy, (random_draw(kRandom1A, -29769) & 0x1FF) | 0x200u);
    int16_t vz = static_cast<int16_t>(random_draw(kRandom1C, -25688) & 0x1FF);
    if ((random_draw(kRandom1E, 8092) & 1) != 0) vz = static_cast<int16_t>(-vz);
    obj_set_w(o, obj::vz, static_cast<uint16_t>(vz));
    obj_set_w(o, obj::ay, static_cast<uint16_t>(-24));
    anim(o, kFlights[random_draw(kRandom20, -26437) & 3]);
    fragment_flight(o);
}

}  // namespace

void spawn_f_type40() {
    // The maker is noted before the allocation so that its palette can be read afterwards. On a
    // full list the routine returns with carry set and no fragment; success clears carry.
    const uint32_t maker = M68kRegs.A0;
    obj_alloc_f();
    if (m68k_cs()) return;
    const uint32_t f = M68kRegs.A1;
    obj_set_b(f, obj::active, 1);
    obj_set_w(f, obj::type, kFragmentType);
    obj_set_w(f, obj::x_pixel, m68k_low_w(M68kRegs.D0));
    obj_set_w(f, obj::y_pixel, m68k_low_w(M68kRegs.D1));
    obj_set_w(f, obj::z_pixel, m68k_low_w(M68kRegs.D2));
    obj_set_b(f, 54, static_cast<uint8_t>(M68kRegs.D3));
    if (obj_b(maker, obj::palette) != 0) obj_set_w(f, obj::draw_flags, 0x0F03);
    M68kRegs.C = 0;
}

void obj_type_a60() {
    const uint32_t o = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    switch (obj_b(o, obj::routine)) {
    case 0: entry_step(o); break;
    case 2: acting(o, m68k_low_w(d7)); break;
    // Sub_state3 0 marks a reaction that has not begun, so struck runs its set-up first.
    case 4:
        if (obj_b(o, obj::sub_state3) == 0) struck(o);
        else knocked_back(o);
        break;
    default:
        // Other routine values end the creature without an award, but its owner's count still has
        // to drop.
        kit::owner_count_lower(o);
        call(o, obj_free_a);
        break;
    }
    M68kRegs.A0 = o;
    M68kRegs.D7 = d7;
}

void obj_type_f40() {
    const uint32_t o = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    switch (obj_b(o, obj::routine)) {
    case 0: fragment_setup(o); break;
    case 2: fragment_flight(o); break;
    case 4:
        if (kit::anim_step(o)) call(o, obj_free_f);
        else call(o, draw_list3_add);
        break;
    default: call(o, obj_free_f); break;
    }
    M68kRegs.A0 = o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
