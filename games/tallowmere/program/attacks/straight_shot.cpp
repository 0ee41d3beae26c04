// Type 4, the straight shot of class 0: it waits 8 frames, then flies
// straight with the speed and lifetime of the player's speed index; when its
// power is used up it bounces back (it struck something that reacts) or
// vanishes.
#include "games/tallowmere/data/animations/attack_animations.h"
#include "games/tallowmere/program/attacks/attack_common.h"
#include "games/tallowmere/program/attacks/attack_objects.h"
#include "games/tallowmere/program/attacks/attack_tables.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"

namespace tallowmere {

namespace {

// Runs the shot in A0 through a countdown, a flight and an ending, chosen by the routine byte.
// launch copies power, facing and place from the owner once, so later changes to those do not
// alter a shot in the air. The word at kByte100 is the remaining lifetime, and word 102 is the
// wait before launch. launch also clears the sub-state, which used_up relies on to make its choice
// once.
constexpr uint16_t kLaunchSound = 40, kBounceSound = 95;
constexpr uint8_t kShotKind = 6;
// The shot is drawn while X - camera X + 64 (an unsigned word) is below this.
constexpr uint16_t kOnScreenSpan = 512;

void launch(uint32_t a) {
    const uint32_t p = attack_owner(a);
    const int s = obj_b(p, atp::kSpeedIndex) & 7, k = obj_b(p, atp::kWeapon) & 7;
    obj_set_b(a, obj::routine, 2);
    obj_set_b(a, obj::sub_state, 0);
    attack_sound(kLaunchSound);
    obj_set_w(a, obj::attack, obj_w(p, atp::kPower));
    obj_set_b(a, obj::hit_flags, kShotKind);
    obj_set_b(a, obj::draw_flags, 2);
    obj_set_b(a, obj::shadow, 1);
    int16_t speed = straight_shot_speed(s);
    obj_set_w(a, atk::kByte100, straight_shot_lifetime(s));
    obj_set_b(a, obj::flip, obj_b(p, atp::kFacing));
    obj_set_b(a, obj::hit_mirror, obj_b(a, obj::flip));
    attack_place_at(a, p);
    // Judged from the height just copied from the player, so the placing has to come first. On the
    // ground a mirrored shot starts at -16, +43 from the player; in the air at -32, +65.
    const bool air = obj_w(a, obj::y_pixel) != 0;
    int16_t dx = air ? 32 : 16;
    const int16_t dy = air ? 65 : 43;
    if (obj_b(a, obj::flip) != 0) dx = static_cast<int16_t>(-dx), speed = static_cast<int16_t>(-speed);
    obj_set_w(a, obj::vx, static_cast<uint16_t>(speed));
    obj_set_w(a, obj::x_pixel, obj_w(a, obj::x_pixel) + static_cast<uint16_t>(dx));
    obj_set_w(a, obj::y_pixel, obj_w(a, obj::y_pixel) + static_cast<uint16_t>(dy));
    attack_anim_set(a, attack_anim_table(kAnimShotFlight), k);
}

void fly(uint32_t a) {
    const uint16_t life = obj_w(a, atk::kByte100);
    // A lifetime of n gives n moves, and the call after them ends the shot. It also ends as soon
    // as the owner is no longer standing.
    if (!owner_standing(a) || life == 0) return attack_end(a);
    obj_set_w(a, atk::kByte100, life - 1u);
    attack_shadow_by_map(a);
    attack_move_x(a, obj_ws(a, obj::vx));
    // The unsigned word makes one comparison cover both edges: the shot lives from 64 pixels left
    // of the camera to 447 right of it. At 70 pixels left the value wraps to 65530 and the shot
    // ends.
    const uint16_t from_left = static_cast<uint16_t>(obj_w(a, obj::x_pixel) - a5_rw(kCameraX) + 64);
    if (from_left >= kOnScreenSpan) return attack_end(a);
    with_attack(a, draw_list3_add);
}

// Power used up: the first frame chooses the bounce or the vanish.
void used_up(uint32_t a) {
    switch (obj_b(a, obj::sub_state)) {
    case 0:
        if (obj_b(a, atk::kStruck) == 0) {
            obj_set_b(a, obj::routine, 4);
            obj_set_b(a, obj::sub_state, 4);
            attack_anim_set(a, attack_anim_table(kAnimShotVanish), 0);
            attack_anim_step(a);
            return;
        }
        attack_anim_set(a, attack_anim_table(kAnimShotBounce), 0);
        obj_set_b(a, obj::sub_state, 2);
        attack_sound(kBounceSound);
        // Sends the shot back against its flight direction while it is thrown upwards; the pull of
        // 128 cancels the speed of 1024 after 8 steps, and then it falls.
        obj_set_w(a, obj::vx, obj_b(a, obj::flip) == 0 ? static_cast<uint16_t>(-64) : 64u);
        obj_set_w(a, obj::ax, 0);
        obj_set_w(a, obj::vy, 1024);
        obj_set_w(a, obj::ay, static_cast<uint16_t>(-128));
        m68k_set_low_w(M68kRegs.D0, obj_w(a, obj::x_pixel));
        m68k_set_low_w(M68kRegs.D1, obj_w(a, obj::y_pixel));
        m68k_set_low_w(M68kRegs.D2, obj_w(a, obj::z_pixel));
        m68k_set_low_w(M68kRegs.D3, 3);
        spawn_e_type32();
        return;
    case 2:
        // Tested before the move, so the frame that first dips below the ground is still drawn and
        // the next call ends the shot.
        if (obj_ws(a, obj::y_pixel) < 0) return attack_end(a);
        with_attack(a, obj_move_xy);
        attack_anim_step(a);
        return with_attack(a, draw_list3_add);
    case 4:
        if (attack_anim_step(a)) return attack_end(a);
        return with_attack(a, draw_list0_add);
    default: return attack_end(a);
    }
}

}  // namespace

void straight_shot_update() {
    const uint32_t a = M68kRegs.A0;
    switch (obj_b(a, obj::routine)) {
    case 0: {
        // The test is signed: from the spawner's 7, seven calls return with 6 down to 0, and the
        // eighth reaches -1 and launches.
        const int16_t wait = static_cast<int16_t>(obj_ws(a, atk::kWord102) - 1);
        obj_set_w(a, atk::kWord102, static_cast<uint16_t>(wait));
        if (wait >= 0) return;
        return launch(a);
    }
    case 2: return fly(a);
    case 4: return used_up(a);
    default: return attack_end(a);
    }
}

}  // namespace tallowmere
