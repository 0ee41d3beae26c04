// The second family of parts (parent at +112): the arm (type 28), the
// sounding piece (32), the pose overlay (36) and the one-shot effect (40).
#include "games/tallowmere/data/part_tables.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/parts/part_kit.h"
#include "games/tallowmere/program/parts/parts.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

using namespace part;

// Runs the second family's parts, each call loading the slot into the shared g and handing the
// handler its parent, or 0 when there is none. The routine byte picks the step: 0 sets up, 2
// follows the parent, and unknown values free the slot. The arm has the longest life: arm_frame
// holds it on the parent and plays attacks on request, until a certain parent pose sends it to
// arm_fly, which can run with no parent. The other parts free themselves as soon as the parent is
// missing.
ObjectRun g;

template <typename F>
void run(F body) {
    g.o = M68kRegs.A0;
    g.d7 = m68k_low_w(M68kRegs.D7);
    const int32_t d7 = M68kRegs.D7;
    // The parent is resolved once per call, before the body, and may be 0; the body has to test it
    // before reading through it.
    body(parent_at(g.o, parent2));
    M68kRegs.A0 = g.o;
    M68kRegs.D7 = d7;
}

void free_me() { g.call(obj_free_b); }
bool flipped(uint32_t o) { return obj_b(o, obj::flip) != 0; }

// ---- Type 28: the arm --------------------------------------------------------------------------

void arm_attach(uint32_t p) {
    const bool b = g.b(side) != 0;
    const PairRead off = pair_at(part_offset_table(b ? kOffsetArmB : kOffsetArmA), 4u * pose_of(p));
    place_on(g.o, p, off, flipped(p), b ? 16 : -16);
}

// Debris while the attack's frames carry a signal.
void arm_debris() {
    // The signal is a byte offset into a table of words, so 2 picks the second entry; it must
    // therefore be even to hit an entry.
    const auto dx = static_cast<int16_t>(m68k_read_w(arm_debris_x_table() + signal_of(g.o)));
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(g.x() + (flipped(g.o) ? -dx : dx)));
    m68k_set_low_w(M68kRegs.D1, 4);
    m68k_set_low_w(M68kRegs.D2, g.w(obj::z_pixel));
    m68k_set_low_w(M68kRegs.D3, 0);
    m68k_set_low_w(M68kRegs.D4, 0);
    g.call(spawn_f_type24);
    if (m68k_cs()) return;  // list F full: nothing made, nothing written
    const uint32_t d = M68kRegs.A1;
    // Whatever motion the spawn gave the debris is replaced here: everything is cleared but the
    // vertical speed. This has to follow the carry test, as A1 names a new object only after
    // success.
    for (uint32_t f : {obj::vx, obj::ax, obj::vz, obj::az, obj::ay}) obj_set_w(d, f, 0);
    obj_set_w(d, obj::vy, 256);
}

// Puts a type 148 object at the point of contact, one step nearer in depth than the arm. With list
// F full the effect is dropped and the hit itself stands.
void arm_contact() {
    obj_alloc_f();
    if (m68k_cs()) return;
    const uint32_t s = M68kRegs.A1;
    const auto dx = static_cast<int16_t>(m68k_read_w(arm_spark_x_table() + pose_of(g.o)));
    obj_set_b(s, obj::active, 1);
    obj_set_w(s, obj::type, 148);
    obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(g.x() + (flipped(g.o) ? -dx : dx)));
    obj_set_w(s, obj::y_pixel, g.w(obj::y_pixel));
    obj_set_w(s, obj::z_pixel, static_cast<uint16_t>(g.z() - 1));
}

void arm_frame(uint32_t p) {
    const bool is_armed = g.b(armed) != 0;
    g.set_b(obj::hit_flags, 4);
    g.set_b(obj::hit_reaction, 8);
    // The attack value is cleared every frame and set again only while armed, so an idle arm keeps
    // none from its last attack.
    g.set_w(obj::attack, 0);
    if (is_armed) g.call_d0(obj_set_attack, 40);
    // One step a frame: the attack's sub-state reads the carry of this step.
    const bool ended = g.anim_step();
    arm_attach(p);
    if (is_armed) {
        // The first armed frame only starts the attack; the step result is ignored because it
        // belongs to the idle animation. The attack number counts in twos: 6 gives animation 3,
        // and 8 wraps to 0.
        if (g.b(obj::sub_state) == 0) {
            g.set_b(obj::sub_state, 2);
            g.anim_set(part_anim_table(kArmAttack0 + ((g.w(attack_number) / 2) & 3)), 0);
        } else if (ended) {
            // The end of the animation clears the request and the sub-state together, so the next
            // arming starts from the beginning.
            g.set_w(attack_number, 0);
            g.set_b(armed, 0);
            g.set_b(obj::sub_state, 0);
            g.anim_set(part_anim_table(kArmIdle), 1);
        } else if (signal_of(g.o) != 0) {
            arm_debris();
        }
    }
    g.set_b(obj::flip, obj_b(p, obj::flip));
    g.set_b(obj::hit_mirror, obj_b(p, obj::flip));
    // This return also skips the pose test below, so the arm cannot leave the parent while the
    // byte is set.
    if (g.b(no_contact) != 0) return g.call(draw_list3_add);
    if (obj_w(p, obj::vitality) != 0) {
        g.call(obj_hit_check);
        if ((g.w(obj::hit_result) & kHitTouched) != 0) arm_contact();
    }
    if (pose_of(p) == 16) {
        g.set_b(obj::routine, 4);
        // An attack may have left the sub-state at 2, which would make arm_fly skip its start-up.
        g.set_b(obj::sub_state, 0);
    }
    g.call(draw_list3_add);
}

void arm_fly(uint32_t p) {
    if (g.b(obj::sub_state) == 0) {
        g.set_b(obj::sub_state, 2);
        const bool b = g.b(side) != 0;
        g.set_b(obj::flip, b ? 0 : 0x20);
        g.set_b(obj::direction, b ? 28 : 4);
        g.call_d0(obj_set_motion_table_a, 11);
        // The vertical speed takes what the Z speed holds after the motion table call, so these
        // two lines must keep their order.
        g.set_w(obj::vy, g.w(obj::vz));
        // The arm is placed on the parent one last time; later frames move it by its own speed.
        // With no parent it starts from where it was.
        if (p != 0) arm_attach(p);
        g.anim_set(part_anim_table(kArmFly), 0);
    }
    g.call(obj_move_xy);
    g.call(obj_offscreen_check);
    g.call(draw_list3_add);
}

// The pair at a byte offset of a table placed on the parent, depth - 1.
void place_minus1(uint32_t p, int table, uint32_t byte_offset, bool mirrored) {
    place_on(g.o, p, pair_at(part_offset_table(table), byte_offset), mirrored, -1);
}

}  // namespace

void arm_update_b28() {
    run([](uint32_t p) {
        switch (g.b(obj::routine)) {
        case 0:
            // The test comes before the set-up because that already reads the parent's flip and
            // pose.
            if (p == 0) return free_me();
            g.set_b(obj::routine, 2);
            g.set_b(obj::shadow, 5);
            g.set_b(obj::draw_flags, 2);
            g.set_b(obj::flip, obj_b(p, obj::flip));
            arm_attach(p);
            g.anim_set(part_anim_table(kArmIdle), 0);
            return;
        case 2:
            if (p == 0) return free_me();
            return arm_frame(p);
        case 4: return arm_fly(p);
        default:
            g.set_b(obj::shadow, 0);
            return free_me();
        }
    });
}

void sounding_piece_update_b32() {
    run([](uint32_t p) {
        switch (g.b(obj::routine)) {
        case 0:
            g.set_b(obj::routine, 2);
            g.set_b(obj::palette, 5);
            g.set_b(obj::draw_flags, 2);
            if (p != 0) g.set_b(obj::flip, obj_b(p, obj::flip));
            g.anim_set(part_anim_table(kSoundingPiece), 0);
            [[fallthrough]];
        case 2:
            if (p == 0) return free_me();
            g.anim_step();
            // The second step doubles the speed; place and sound below use the frame reached after
            // it.
            if (g.b(double_speed) != 0) g.anim_step();
            place_minus1(p, kOffsetSounding, signal_of(g.o), flipped(p));
            if (pose_of(g.o) != 0) g.sound(87);
            g.call(draw_list3_add);
            return;
        default: return free_me();
        }
    });
}

void pose_overlay_update_b36() {
    run([](uint32_t p) {
        switch (g.b(obj::routine)) {
        case 0:
            g.set_b(obj::routine, 2);
            g.set_b(obj::palette, 5);
            if (p != 0) g.set_b(obj::flip, obj_b(p, obj::flip));
            g.anim_set(part_anim_table(kPoseOverlay36), 0);
            return;
        case 2: {
            if (p == 0) return free_me();
            g.set_b(obj::draw_flags, obj_b(p, obj::draw_flags));
            const uint8_t pose = pose_of(p);
            // The animation is set again every frame from the parent's pose, with no memory of the
            // last one. Pose 5 reads byte 5 of the step table and byte 20 of the offsets.
            g.anim_set(part_anim_table(kPoseOverlay36), static_cast<int8_t>(m68k_read_b(overlay36_step_table() + pose)));
            place_minus1(p, kOffsetOverlay36, 4u * pose, flipped(p));
            g.call(draw_list3_add);
            return;
        }
        default: return free_me();
        }
    });
}

void one_shot_update_b40() {
    run([](uint32_t p) {
        switch (g.b(obj::routine)) {
        case 0:
            g.set_b(obj::routine, 2);
            g.set_b(obj::palette, 5);
            g.set_b(obj::draw_flags, 2);
            g.anim_set(part_anim_table(kOneShot), 0);
            [[fallthrough]];
        case 2: {
            if (p == 0) return free_me();
            if (g.anim_step()) {
                // On its last step the effect is not drawn; routine 4 falls to the default case
                // next frame and frees it.
                g.set_b(obj::routine, 4);
                return;
            }
            g.set_b(obj::palette, obj_b(p, obj::palette));
            g.set_b(obj::flip, obj_b(p, obj::flip));
            // Placing must come between the copy of the parent's flip and the changes below,
            // because it mirrors by this slot's flip byte, which at this point still shows the
            // parent's facing.
            place_minus1(p, kOffsetOneShot, signal_of(g.o), flipped(g.o));
            const uint32_t flips = one_shot_flip_table(flipped(p)) + pose_of(g.o);
            uint8_t f = g.b(obj::flip);
            // Two table bytes decide bits 0x20 and 0x40 and leave the others alone. A parent flip
            // of 0x20 with the bytes 0 and 1 ends as 0x40.
            f = static_cast<uint8_t>(m68k_read_b(flips) != 0 ? f | 0x20 : f & ~0x20);
            f = static_cast<uint8_t>(m68k_read_b(flips + 1) != 0 ? f | 0x40 : f & ~0x40);
            g.set_b(obj::flip, f);
            g.call(draw_list3_add);
            return;
        }
        default: return free_me();
        }
    });
}

}  // namespace tallowmere
