// Type 8, the weapon attack of class 1: eight weapon kinds from one table: a
// flying blade (kinds 2 and 3 leave a trail), a volley emitter that fires
// four shots of falling power, and a swing that stays on the player.
#include "games/tallowmere/data/animations/attack_animations.h"
#include "games/tallowmere/program/attacks/attack_common.h"
#include "games/tallowmere/program/attacks/attack_objects.h"
#include "games/tallowmere/program/attacks/attack_tables.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/players/player_cells.h"

namespace tallowmere {

namespace {

// Waits, launches and then steps the weapon attack in A0, with the routine byte giving the stage
// and the sub-state the behaviour. launch reads the weapon's table row and picks blade, swing or
// emitter; the emitter then creates further type 8 slots that start in routine 2 as volley shots,
// skipping wait and launch. Byte 100 holds the weapon kind and byte 101 its class, and the emitter
// copies both to its shots because used_up and the shot table need them.
constexpr uint8_t kBladeKind = 6, kSwingKind = 10;
constexpr uint8_t kBlade = 0, kSwing = 2, kEmitter = 4, kVolleyShot = 6;
constexpr uint8_t kSwingClass = 3, kVolleyClass = 2, kTrailClass = 1;
constexpr int16_t kVolleySpeed = 1536;

uint32_t table() { return attack_anim_table(kAnimWeapon); }
int kind(uint32_t a) { return obj_b(a, atk::kByte100) & 7; }
// A negative offset wraps as unsigned and comes out right once cut to a word: X 3 with -5 stores
// 65534, which reads back as -2.
void add_x(uint32_t a, int dx) { obj_set_w(a, obj::x_pixel, obj_w(a, obj::x_pixel) + static_cast<uint32_t>(dx)); }
void add_y(uint32_t a, int dy) { obj_set_w(a, obj::y_pixel, obj_w(a, obj::y_pixel) + static_cast<uint32_t>(dy)); }
void draw(uint32_t a) { with_attack(a, draw_list3_add); }

void launch(uint32_t a) {
    const uint32_t p = attack_owner(a);
    const WeaponRow& row = weapon_row(kind(a));
    obj_set_b(a, obj::routine, 2);
    obj_set_b(a, obj::sub_state, kBlade);
    obj_set_b(a, atk::kByte101, row.weapon_class);
    obj_set_b(a, obj::draw_flags, row.display);
    obj_set_b(a, obj::palette, row.palette);
    const bool air = owner_in_air(a);
    switch (row.mode) {
    case WeaponMode::blade: {
        if ((obj_b(a, obj::draw_flags) & 4) != 0) obj_set_b(a, obj::flip, 0x20);
        attack_place_at(a, p);
        int dx = row.first + (air ? 18 : 0), speed = row.speed;
        const int dy = row.second + (air ? 8 : 0);
        // Mirrored after the air offset is added, so the extra 18 pixels point forwards on either
        // side: a row offset of 20 in the air becomes 38 or -38.
        if (obj_b(p, atp::kFacing) != 0) {
            dx = -dx, speed = -speed;
            obj_set_b(a, obj::draw_flags, obj_b(a, obj::draw_flags) | 2u);
            obj_set_b(a, obj::flip, obj_b(a, obj::flip) | 0x20u);
        }
        add_x(a, dx);
        add_y(a, dy);
        obj_set_w(a, obj::vx, static_cast<uint32_t>(speed));
        attack_sound(row.sound);
        attack_anim_set(a, table(), row.sequence);
        obj_set_b(a, obj::shadow, 1);
        obj_set_b(a, obj::hit_flags, kBladeKind);
        // Kept apart from the attack word because blade rebuilds that word from this base on each
        // step.
        obj_set_w(a, atk::kBasePower, obj_w(p, atp::kPower));
        break;
    }
    case WeaponMode::volley:
        obj_set_b(a, obj::sub_state, kEmitter);
        // For the emitter, vx and vy hold the offset from the player and not a speed. It is stored
        // unmirrored here; emitter applies the facing itself.
        obj_set_w(a, obj::vx, static_cast<uint16_t>(row.first));
        obj_set_w(a, obj::vy, static_cast<uint16_t>(row.second));
        obj_set_b(a, atk::kByte102, 0);
        obj_set_b(a, atk::kByte103, 4);
        obj_set_b(a, obj::flip, obj_b(p, atp::kFacing));
        attack_sound(row.sound);
        break;
    case WeaponMode::swing:
        obj_set_b(a, obj::sub_state, kSwing);
        obj_set_w(a, obj::vy, static_cast<uint16_t>(row.second));
        obj_set_b(a, obj::draw_flags, 2);
        obj_set_b(a, obj::shadow, 1);
        obj_set_b(a, obj::flip, obj_b(p, atp::kFacing));
        // Also an offset, but already mirrored, so swing adds it without turning it again.
        obj_set_w(a, obj::vx, static_cast<uint16_t>(obj_b(a, obj::flip) != 0 ? -row.first : row.first));
        obj_set_b(a, obj::hit_flags, kSwingKind);
        obj_set_w(a, atk::kHitBits, 0);
        obj_set_w(a, obj::attack, obj_w(p, atp::kPower));
        attack_sound(row.sound);
        attack_anim_set(a, table(), row.sequence);
        break;
    }
}

void volley_shot_setup(uint32_t a) {
    // Marks the setup as done, so that volley_flight moves the shot from its next update on.
    obj_set_b(a, obj::sub_state2, 2);
    obj_set_b(a, obj::hit_flags, kBladeKind);
    obj_set_b(a, obj::shadow, 4);
    const VolleyShot v = volley_shot(kind(a), obj_b(a, atk::kByte103) & 3);
    obj_set_w(a, obj::attack, static_cast<uint16_t>(v.power));
    attack_anim_set(a, attack_anim_table(kAnimVolleyShot), v.flight);
    draw(a);
}

void blade(uint32_t a) {
    if (attack_anim_step(a)) return attack_end(a);
    // The low byte of the animation's signal is a power bonus for the current frame: base 10 with
    // signal 3 hits with 13. Adding to the base and not to the last result keeps it from piling
    // up.
    obj_set_w(a, obj::attack, (obj_w(a, obj::anim_signal) & 255u) + obj_w(a, atk::kBasePower));
    attack_move_x(a, obj_ws(a, obj::vx));
    attack_shadow_by_map(a);
    // Only trail-class weapons do this, on every fourth value of the frame counter.
    if (obj_b(a, atk::kByte101) == kTrailClass && (a5_rw(kModeFrames) & 3) == 0) {
        m68k_set_low_w(M68kRegs.D0, obj_w(a, obj::x_pixel));
        m68k_set_low_w(M68kRegs.D1, obj_w(a, obj::y_pixel));
        m68k_set_low_w(M68kRegs.D2, obj_w(a, obj::z_pixel));
        m68k_set_low_w(M68kRegs.D3, obj_w(a, obj::draw_flags));
        spawn_e_type36();
    }
    draw(a);
}

void swing(uint32_t a) {
    if (attack_anim_step(a) || !owner_standing(a)) return attack_end(a);
    // Toggles one flip bit on each call; the facing is in bit 0x20, which stays as launched.
    obj_set_b(a, obj::flip, obj_b(a, obj::flip) ^ 0x40u);
    // The swing starts again from the player's place on each call, so the offsets below are not
    // accumulated. Facing back with signal 12 and vx -16 gives -28, or -48 in the air.
    attack_place_at(a, attack_owner(a));
    const bool back = (obj_b(a, obj::flip) & 0x20) != 0;
    int dx = obj_w(a, obj::anim_signal) & 255;
    if (back) dx = -dx;
    dx += obj_ws(a, obj::vx);
    int dy = obj_ws(a, obj::vy);
    if (owner_in_air(a)) {
        dx += back ? 20 - 40 : 20;
        dy += 14;
    }
    add_x(a, dx);
    add_y(a, dy);
    attack_shadow_by_map(a);
    draw(a);
}

void emitter(uint32_t a) {
    const uint8_t wait = obj_b(a, atk::kByte102);
    if (wait != 0) return obj_set_b(a, atk::kByte102, wait - 1u);
    // The four shots come 4 calls apart for kind 4 and 5 apart for the others. The first goes out
    // in the launching call, as the wait starts at 0.
    obj_set_b(a, atk::kByte102, kind(a) == 4 ? 3 : 4);
    if (!owner_standing(a)) return attack_end(a);
    const uint32_t p = attack_owner(a);
    attack_place_at(a, p);
    int dx = obj_ws(a, obj::vx), dy = obj_ws(a, obj::vy);
    if (owner_in_air(a)) dx += 20, dy += 16;
    if (obj_b(a, obj::flip) != 0) dx = -dx;
    add_x(a, dx);
    add_y(a, dy);
    // With no free slot the emitter ends, and the shots still to come are dropped.
    if (!attack_slot_take(obj_b(a, atk::kOwnerNumber))) return attack_end(a);
    const uint32_t shot = M68kRegs.A1;
    obj_set_b(shot, obj::active, 1);
    obj_set_w(shot, obj::type, 8);
    obj_set_b(shot, obj::routine, 2);
    obj_set_b(shot, obj::sub_state, kVolleyShot);
    // Both must be 0: sub-state 2 tells volley_flight that setup is still due, and sub-state 3
    // tells used_up that its animation has not started.
    obj_set_b(shot, obj::sub_state2, 0);
    obj_set_b(shot, obj::sub_state3, 0);
    obj_set_b(shot, atk::kOwnerNumber, obj_b(a, atk::kOwnerNumber));
    obj_set_b(shot, atk::kByte101, obj_b(a, atk::kByte101));
    obj_set_b(shot, atk::kByte100, obj_b(a, atk::kByte100));
    obj_set_l(shot, atk::kOwner, p);
    attack_place_at(shot, a);
    obj_set_w(shot, obj::vy, obj_w(a, obj::vy));
    obj_set_w(shot, obj::attack, obj_w(p, atp::kPower));
    // Slots are taken directly here, so the live count that the spawner raised for the emitter has
    // to be raised for each shot too.
    obj_set_b(p, atp::kAttacksAlive, obj_b(p, atp::kAttacksAlive) + 1u);
    obj_set_w(shot, obj::draw_flags, obj_w(a, obj::draw_flags));
    obj_set_b(shot, obj::flip, obj_b(a, obj::flip));
    obj_set_w(shot, obj::vx, static_cast<uint16_t>(obj_b(a, obj::flip) != 0 ? -kVolleySpeed : kVolleySpeed));
    // Counts 3, 2, 1, 0. The shot keeps its own number, which selects its power, flight and hit
    // animation.
    const uint8_t left = obj_b(a, atk::kByte103) - 1u;
    obj_set_b(a, atk::kByte103, left);
    obj_set_b(shot, atk::kByte103, left);
    // A shot in a lower slot is set up here; one in a higher slot is set up by volley_flight when
    // its own update finds sub-state 2 at 0.
    if (shot < a) volley_shot_setup(shot);
    if (left == 0) attack_end(a);
}

void volley_flight(uint32_t a) {
    if (obj_b(a, obj::sub_state2) == 0) return volley_shot_setup(a);
    const uint32_t p = attack_owner(a);
    // The height is taken from the player anew on each call, so shots in flight rise and fall with
    // the player; only X moves on its own.
    obj_set_w(a, obj::y_pixel, obj_w(p, atp::kY) + obj_w(a, obj::vy) + (owner_in_air(a) ? 16u : 0u));
    attack_move_x(a, obj_ws(a, obj::vx));
    if (attack_anim_step(a)) return attack_end(a);
    draw(a);
}

void used_up(uint32_t a) {
    const uint8_t c = obj_b(a, atk::kByte101);
    // A swing has no hit animation and ends at once. The others start theirs on the first call, by
    // class or, for a volley, by shot number.
    if (c == kSwingClass) return attack_end(a);
    if (obj_b(a, obj::sub_state3) == 0) {
        obj_set_b(a, obj::sub_state3, 2);
        const int seq = c == 0 ? 48 : c == 1 ? 54 : volley_shot(kind(a), obj_b(a, atk::kByte103) & 3).hit;
        attack_anim_set(a, table(), seq);
    }
    if (attack_anim_step(a)) return attack_end(a);
    draw(a);
}

}  // namespace

void weapon_attack_update() {
    const uint32_t a = M68kRegs.A0;
    switch (obj_b(a, obj::routine)) {
    case 0: {
        // Runs once and fixes the wait by whether the player is in the air at that moment; a later
        // jump or landing does not change it. On the ground nine calls count down and the tenth
        // launches.
        if (obj_b(a, obj::sub_state) == 0) {
            obj_set_b(a, obj::sub_state, 2);
            obj_set_b(a, atk::kByte104, owner_in_air(a) ? 4 : 9);
        }
        if (!owner_standing(a)) return attack_end(a);
        const uint8_t wait = obj_b(a, atk::kByte104);
        if (wait != 0) return obj_set_b(a, atk::kByte104, wait - 1u);
        launch(a);
        // Goes on to the dispatch below, so the attack takes its first step in the call that
        // launches it.
        break;
    }
    case 2: break;
    case 4: return used_up(a);
    default: return attack_end(a);
    }
    obj_set_b(a, obj::hit_mirror, obj_b(a, obj::flip) & 0x20u);
    switch (obj_b(a, obj::sub_state)) {
    case kBlade: return blade(a);
    case kSwing: return swing(a);
    case kEmitter: return emitter(a);
    case kVolleyShot: return volley_flight(a);
    default: return attack_end(a);
    }
}

}  // namespace tallowmere
