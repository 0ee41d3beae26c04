// The releasing container and the hovering hazard (releasing_container.h).
#include "games/tallowmere/program/enemies/releasing_container.h"

#include "games/tallowmere/data/animations/light_enemy_animations.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/particles/fragments.h"

namespace tallowmere {

namespace {

using kit::random_draw;

constexpr uint16_t kBreakSound = 56, kStruckSound = 70;
constexpr uint16_t kHazardPoints = 0x12, kHazardDrop = 10;
// In this file flip 32 means right, the reverse of its use in random_tactics.cpp.
constexpr uint8_t kFacingRight = 32;

void call(uint32_t o, M68kRoutine r) { kit::call(o, r); }
// The subtraction is cut to a signed word, so a container left of the camera gives a negative
// value.
int16_t screen_x(uint32_t o) { return static_cast<int16_t>(kit::x_of(o) - a5_rw_s(kCameraX)); }

// A falling object or debris of list-F type 32 made by `o`.
void debris(uint32_t o, int16_t x, int16_t y, int16_t z, uint8_t pattern, uint16_t side, uint16_t word72) {
    // The arguments travel in registers, D0 to D5, and must all be loaded just before the call.
    kit::position_d0_d2(x, y, z);
    m68k_set_low_w(M68kRegs.D3, pattern);
    m68k_set_low_w(M68kRegs.D4, side);
    m68k_set_low_w(M68kRegs.D5, word72);
    call(o, spawn_f_type32);
}

// ---- The container ---------------------------------------------------------------------

void container_waiting(uint32_t o) {
    // Leaving by the left edge is tested first, so a container already past it is freed without
    // dropping anything.
    if (screen_x(o) < 0) return call(o, obj_free_d);
    if (obj_b(o, container::dropped) == 0 && screen_x(o) <= obj_ws(o, container::trigger)) {
        // The flag is set before the spawn and is not cleared while waiting, so one container
        // makes one drop. The object starts 352 above the container's own height.
        obj_set_b(o, container::dropped, 1);
        debris(o, kit::x_of(o), static_cast<int16_t>(kit::y_of(o) + container::kDropHeight), kit::z_of(o), 0, 0, 0);
    }
    call(o, draw_list3_add);
}

void release(uint32_t o) {
    // Set first so that container_broken does not release a second time on later updates.
    obj_set_b(o, obj::sub_state3, 2);
    for (int i = 0; i < 5; ++i) {
        // The mask and the -8 spread the fragments from 8 left to 7 right of the container; the
        // heights run from 16 to 47.
        const int16_t x = static_cast<int16_t>(kit::x_of(o) + (random_draw(kRandom18, 13191) & 15) - 8);
        const int16_t y = static_cast<int16_t>((random_draw(kRandom1A, 31688) & 31) + 16);
        debris(o, x, y, kit::z_of(o), 1, 0, 0);
    }
    kit::sound(o, kBreakSound);
    // The position has to be loaded again here, because the debris calls above used the same
    // registers. The hazard starts 48 above the container.
    kit::position_d0_d2(kit::x_of(o), static_cast<int16_t>(kit::y_of(o) + 48), kit::z_of(o));
    call(o, spawn_a_type56);
    // C set means that no slot was found, so the owner's count is lowered now. Otherwise the
    // hazard in A1 inherits the owner and hazard_free lowers the count when it goes. Either way
    // one container accounts for one decrement.
    if (m68k_cs())
        kit::owner_count_lower(o);
    else
        obj_set_l(M68kRegs.A1, kit::kOwner, obj_l(o, kit::kOwner));
    kit::anim_set(o, light_anim_table(kAnimContainer), 8);
}

void container_broken(uint32_t o) {
    if (obj_b(o, obj::sub_state3) == 0) {
        // Until the breaking animation ends, this only draws; on the update where it ends, the
        // release and the off-screen check both follow.
        if (!kit::anim_step(o)) return call(o, draw_list3_add);
        release(o);
    }
    call(o, obj_offscreen_check);
    // The check may have moved the container to routine 6, which is freed on the next update, so
    // it is no longer drawn.
    if (obj_b(o, obj::routine) == 6) return;
    call(o, draw_list3_add);
}

// ---- The hazard ------------------------------------------------------------------------

void face_nearest(uint32_t o) {
    const uint32_t t = kit::nearest_player(o);
    obj_set_b(o, obj::flip, obj_ws(t, obj::x_pixel) >= kit::x_of(o) ? kFacingRight : 0);
}

void rise_again(uint32_t o) {
    obj_set_b(o, obj::routine, 2);
    // Going back to the rise also gives the player a pause: hazard_acting tests hits only while
    // hovering, so none can land during the 32 counts of rising and the 60 of waiting.
    obj_set_b(o, obj::sub_state, kHazardRise);
    obj_set_b(o, obj::sub_state2, 0);
    obj_set_b(o, obj::sub_state3, 0);
    obj_set_b(o, hazard::timer, 32);
    obj_set_w(o, obj::attack, static_cast<uint16_t>(hazard::kAttack));
    obj_set_b(o, obj::hit_flags, 7);
}

void hazard_free(uint32_t o) {
    // Both ways out, the end of the flash and the default routine, pass through here, so the
    // owner's count drops once per hazard.
    kit::owner_count_lower(o);
    call(o, obj_free_a);
}

uint16_t hit_kind(uint32_t o) { return obj_w(o, obj::hit_result) & 15; }
bool item_kind_hit(uint32_t o) { return hit_kind(o) == 4 || hit_kind(o) == 5; }

void hazard_flashing(uint32_t o) {
    // Only bit 1 survives; bit 0 is then taken from the timer's parity, so the hazard flickers.
    // Counting from 32 to 31 gives flags 3 when bit 1 is set, and the next update gives 2.
    obj_set_b(o, obj::draw_flags, obj_b(o, obj::draw_flags) & 2u);
    const uint8_t t = obj_b(o, hazard::timer);
    if (t != 0) {
        obj_set_b(o, hazard::timer, t - 1u);
        obj_set_b(o, obj::draw_flags, obj_b(o, obj::draw_flags) | ((t - 1u) & 1u));
        return call(o, draw_list3_add);
    }
    // The hit result is still the one from the blow, since routine 4 makes no new hit check. Kinds
    // 4 and 5 turn the hazard into an item; the others shatter it.
    if (!item_kind_hit(o)) {
        // The side is 1 when the hitter stands to the right or level, and the four pieces get the
        // last word 3, 2, 1 and 0.
        const uint16_t side = obj_ws(kit::hitter(o), obj::x_pixel) >= kit::x_of(o) ? 1 : 0;
        for (uint16_t k = 0; k < 4; ++k) {
            const int16_t x = static_cast<int16_t>(kit::x_of(o) + (random_draw(kRandom18, 31629) & 15) - 8);
            const int16_t y = static_cast<int16_t>(kit::y_of(o) + (random_draw(kRandom1A, -25096) & 15) - 8);
            debris(o, x, y, kit::z_of(o), 2, side, static_cast<uint16_t>(3 - k));
        }
        kit::drop(o, kHazardDrop);
    } else {
        kit::item_at(o, kit::x_of(o), static_cast<int16_t>(kit::y_of(o) + 16), kit::z_of(o), hit_kind(o) == 4 ? 0 : 3);
    }
    hazard_free(o);
}

void hazard_struck(uint32_t o) {
    // A touch is not a defeat: the hazard keeps its life, rises again and is drawn here, because
    // hazard_acting returns straight after this call.
    if ((obj_b(o, obj::hit_result) & kHitTouched) != 0) {
        rise_again(o);
        kit::anim_step(o);
        return call(o, draw_list3_add);
    }
    obj_set_b(o, obj::routine, 4);
    obj_set_b(o, obj::sub_state, 0);
    obj_set_b(o, obj::sub_state2, 0);
    // This makes obj_type_a56 go on with hazard_flashing instead of coming back here and awarding
    // the points again.
    obj_set_b(o, obj::sub_state3, 2);
    obj_set_b(o, obj::palette, 5);
    obj_set_b(o, hazard::timer, 32);
    kit::sound(o, kStruckSound);
    kit::award(o, kHazardPoints);
    // Hits that leave an item flash for 32 counts, the others for 16.
    if (!item_kind_hit(o)) obj_set_b(o, hazard::timer, 16);
    hazard_flashing(o);
}

void hazard_step(uint32_t o) {
    switch (obj_b(o, obj::sub_state)) {
    case kHazardRise: {
        const uint8_t t = obj_b(o, hazard::timer);
        if (t != 0) {
            obj_set_b(o, hazard::timer, t - 1u);
            kit::stop(o);
            obj_set_w(o, obj::vy, 256);
            call(o, obj_move_xy);
            return;
        }
        obj_set_b(o, obj::sub_state, kHazardWait);
        // The case falls through, so the first of the 60 counts is taken in this same update.
        obj_set_b(o, hazard::timer, 60);
        obj_set_w(o, obj::vy, 0);
        obj_set_w(o, obj::ay, 0);
        face_nearest(o);
    }
        [[fallthrough]];
    case kHazardWait: {
        // The timer is tested before it counts, so that a placed hazard
        // (whose wait starts at 0) hovers at once.
        const uint8_t t = obj_b(o, hazard::timer);
        if (t != 0) return obj_set_b(o, hazard::timer, t - 1u);
        obj_set_b(o, obj::sub_state, kHazardHover);
        obj_set_b(o, obj::direction, 0);
        obj_set_b(o, hazard::turn_delay, 0);
        obj_set_l(o, obj::motion_table, m68k_address(kMotionSetA[0]));
        obj_set_w(o, obj::ay, static_cast<uint16_t>(-8));
    }
        [[fallthrough]];
    case kHazardHover:
        // It stays where it is: the hover turns to the nearest player once.
        if (obj_w(o, hazard::lifetime) != 0 && obj_b(o, hazard::turn_delay) == 0) {
            // The value is 4 to 11, never 0, and nothing counts it down, so it doubles as the mark
            // that the turn has been made. Entering the hover again resets it.
            obj_set_b(o, hazard::turn_delay, (random_draw(kRandom16, -31017) & 7) + 4u);
            face_nearest(o);
        }
        kit::probe(o);
        return;
    default: obj_set_b(o, obj::sub_state, kHazardHover); return;
    }
}

void hazard_acting(uint32_t o, uint16_t d7) {
    // A freeze stops the movement and the lifetime, but hits, animation and drawing go on.
    if (a5_b(kFreezeByte) == 0) {
        hazard_step(o);
        const uint16_t life = obj_w(o, hazard::lifetime);
        if (life != 0) obj_set_w(o, hazard::lifetime, life - 1u);
    }
    // Hit and off-screen checks are limited to the hover and to the updates that kit::paced allows
    // for this D7.
    if (obj_b(o, obj::sub_state) == kHazardHover && kit::paced(d7, 3)) {
        call(o, obj_hit_check);
        if (obj_w(o, obj::hit_result) != 0) return hazard_struck(o);
        call(o, obj_offscreen_check);
    }
    kit::anim_step(o);
    call(o, draw_list3_add);
}

void hazard_setup(uint32_t o) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, obj::sub_state, kHazardWait);
    obj_set_b(o, obj::sub_state2, 0);
    obj_set_b(o, obj::sub_state3, 0);
    obj_set_b(o, hazard::timer, 0);
    obj_set_b(o, hazard::turn_delay, 0);
    obj_set_w(o, hazard::lifetime, hazard::kLifetime);
    obj_set_b(o, obj::shadow, 1);
    obj_set_b(o, obj::draw_flags, 2);
    obj_set_w(o, obj::vitality, 1);
    obj_set_w(o, obj::attack, static_cast<uint16_t>(hazard::kAttack));
    obj_set_b(o, obj::hit_flags, 7);
    if (obj_b(o, hazard::released) != 0) {
        obj_set_b(o, obj::sub_state, kHazardRise);
        // A released hazard rises for 32 to 47 counts, so several released together do not stop at
        // one height; a placed one skips the rise.
        obj_set_b(o, hazard::timer, 32u + (random_draw(kRandom1E, -28289) & 15));
    }
    kit::anim_set(o, light_anim_table(kAnimHazard), 0);
}

}  // namespace

void spawn_a_type56() {
    obj_alloc_a_low();
    // The upper half is tried only when the lower is full, and C still set after both tells the
    // caller that nothing was made.
    if (m68k_cs()) obj_alloc_a_high();
    if (m68k_cs()) return;
    const uint32_t h = M68kRegs.A1;
    obj_set_b(h, obj::active, 1);
    obj_set_w(h, obj::type, hazard::kType);
    obj_set_w(h, obj::x_pixel, m68k_low_w(M68kRegs.D0));
    obj_set_w(h, obj::y_pixel, m68k_low_w(M68kRegs.D1));
    obj_set_w(h, obj::z_pixel, m68k_low_w(M68kRegs.D2));
    obj_set_b(h, hazard::released, 1);
    // Cleared explicitly because release reads C to learn whether A1 holds a new hazard.
    M68kRegs.C = 0;
}

void obj_type_d24() {
    const uint32_t o = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, container::dropped, 0);
        kit::anim_set(o, light_anim_table(kAnimContainer), 0);
        container_waiting(o);
        break;
    case 2: container_waiting(o); break;
    case 4: container_broken(o); break;
    default: call(o, obj_free_d); break;
    }
    M68kRegs.A0 = o;
    M68kRegs.D7 = d7;
}

void obj_type_a56() {
    const uint32_t o = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    switch (obj_b(o, obj::routine)) {
    case 0:
        hazard_setup(o);
        hazard_acting(o, m68k_low_w(d7));
        break;
    case 2: hazard_acting(o, m68k_low_w(d7)); break;
    case 4:
        // Sub_state3 at 0 means that the strike has not been handled yet, so hazard_struck does
        // its one-time work first.
        if (obj_b(o, obj::sub_state3) == 0) hazard_struck(o);
        else hazard_flashing(o);
        break;
    default: hazard_free(o); break;
    }
    M68kRegs.A0 = o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
