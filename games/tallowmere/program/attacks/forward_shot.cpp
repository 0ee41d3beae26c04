// Type 0 (and 32), the forward shot of classes 2 to 4: it waits while the
// player swings, then flies at the player's height until its animation ends;
// where it touches something it stops and throws sparks.
#include "games/tallowmere/data/animations/attack_animations.h"
#include "games/tallowmere/program/attacks/attack_common.h"
#include "games/tallowmere/program/attacks/attack_objects.h"
#include "games/tallowmere/program/attacks/attack_tables.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/start/random_words.h"

namespace tallowmere {

namespace {

constexpr uint16_t kSparkSound = 35;
constexpr uint8_t kSparkHold = 8;
constexpr uint8_t kShotKind = 4;

// The shot's class 0-2 (the spawner's player class less 2). A class 0 or 1
// player would leave 14 or 15 here: it reads as class 2, the last row.
int shot_class(uint32_t a) {
    const int c = obj_b(a, atk::kByte100) & 15;
    return c > 2 ? 2 : c;
}
// Read from the owner at each call, so a change of weapon during the flight also changes the
// shot's height offset.
int weapon_kind(uint32_t a) { return obj_b(attack_owner(a), atp::kWeapon) & 7; }

int16_t offset_dy(uint32_t a, const ShotOffsets& o) {
    // The shot's Y must still be the bare player height here. Once an offset has been added, a
    // shot from the ground would be taken for one in the air.
    return obj_w(a, obj::y_pixel) != 0 ? o.dy_air : o.dy_ground;
}

void launch(uint32_t a) {
    const uint32_t p = attack_owner(a);
    const int c = shot_class(a), k = weapon_kind(a);
    obj_set_b(a, obj::routine, 2);
    // A player in the air takes entry 15, the top speed, without a random draw.
    const int entry = owner_in_air(a) ? 15 : random_draw(kRandom16, -28296) & 15;
    int16_t speed = forward_shot_speed(c, entry);
    obj_set_b(a, obj::flip, obj_b(p, atp::kFacing));
    obj_set_b(a, obj::hit_mirror, obj_b(a, obj::flip));
    attack_place_at(a, p);
    obj_set_w(a, obj::z_pixel, obj_w(a, obj::z_pixel) - 1u);
    const ShotOffsets o = forward_shot_offsets(c, k);
    // Both offsets are chosen before either is added, while the Y word still holds the player's
    // height.
    int16_t dx = obj_w(a, obj::y_pixel) != 0 ? o.dx_air : o.dx_ground;
    const int16_t dy = offset_dy(a, o);
    // The tables are written for an unflipped shot, so a flipped one negates both its offset and
    // its speed.
    if (obj_b(a, obj::flip) != 0) dx = static_cast<int16_t>(-dx), speed = static_cast<int16_t>(-speed);
    obj_set_w(a, obj::vx, static_cast<uint16_t>(speed));
    obj_set_w(a, obj::x_pixel, obj_w(a, obj::x_pixel) + static_cast<uint16_t>(dx));
    obj_set_w(a, obj::y_pixel, obj_w(a, obj::y_pixel) + static_cast<uint16_t>(dy));
    // Stores the class after clamping, so a byte that read as 14 or 15 holds 2 from here on.
    obj_set_b(a, atk::kByte100, static_cast<uint32_t>(c));
    // Zero lets the first contact throw its spark at once.
    obj_set_b(a, atk::kByte102, 0);
    obj_set_w(a, obj::attack, obj_w(p, atp::kPower));
    obj_set_b(a, obj::hit_flags, kShotKind);
    obj_set_b(a, obj::draw_flags, 3);
    obj_set_b(a, obj::palette, k % 2 == 0 ? 8 : 9);
    attack_anim_set(a, attack_anim_table(kAnimForwardShot), forward_shot_sequence(k));
}

void spark(uint32_t a) {
    const bool back = obj_b(a, obj::flip) != 0;
    // The spark lands 0 to 31 pixels ahead in X, or -32 to -1 when flipped, and -16 to 15 in Y.
    // The draws come before the registers are loaded with the spawner's arguments.
    int dx = random_draw(kRandom16, -26472) & 31;
    if (back) dx -= 32;
    const int dy = -16 + (random_draw(kRandom18, 15304) & 31);
    const bool struck = obj_b(a, atk::kStruck) != 0;
    m68k_set_low_w(M68kRegs.D0, obj_w(a, obj::x_pixel) + static_cast<uint32_t>(dx));
    m68k_set_low_w(M68kRegs.D1, obj_w(a, obj::y_pixel) + static_cast<uint32_t>(dy));
    m68k_set_low_w(M68kRegs.D2, obj_w(a, obj::z_pixel));
    // A struck target gives variant 2 and the sound; a contact without a reaction class gives
    // variant 0 in silence.
    m68k_set_low_w(M68kRegs.D3, struck ? 2 : 0);
    spawn_e_type32();
    if (struck) attack_sound(kSparkSound);
}

// One frame of flight: true while the shot lives.
void fly(uint32_t a) {
    // Looser than the check during the wait: a launched shot goes on while the player's routine
    // byte is below 4, even if the player becomes busy.
    if (!owner_standing(a)) return attack_end(a);
    const uint32_t p = attack_owner(a);
    attack_move_x(a, obj_ws(a, obj::vx));
    // Y starts again from the player's height each frame before the offset is added, so the offset
    // does not build up and the shot follows a jump. X is left to the velocity.
    obj_set_w(a, obj::y_pixel, obj_w(p, atp::kY));
    obj_set_w(a, obj::z_pixel, obj_w(p, atp::kZ) - 1u);
    const ShotOffsets o = forward_shot_offsets(shot_class(a), weapon_kind(a));
    obj_set_w(a, obj::y_pixel, obj_w(a, obj::y_pixel) + static_cast<uint16_t>(offset_dy(a, o)));
    // The animation's length is the shot's lifetime; on its last tick the slot is released without
    // being drawn.
    if (attack_anim_step(a)) return attack_end(a);
    if (obj_b(a, atk::kTouched) != 0) {
        obj_set_b(a, atk::kTouched, 0);
        obj_set_w(a, obj::vx, 0);
        // The first contact sparks and sets the hold to 8. The next eight contact frames count it
        // down to 0, and the ninth sparks again. Frames without contact leave the hold alone.
        const uint8_t hold = obj_b(a, atk::kByte102);
        if (hold != 0) {
            obj_set_b(a, atk::kByte102, hold - 1u);
        } else {
            obj_set_b(a, atk::kByte102, kSparkHold);
            spark(a);
        }
    }
    with_attack(a, draw_list3_add);
}

}  // namespace

void forward_shot_update() {
    const uint32_t a = M68kRegs.A0;
    switch (obj_b(a, obj::routine)) {
    case 0: {
        if (obj_b(a, obj::sub_state) == 0) {
            obj_set_b(a, obj::sub_state, 2);
            obj_set_b(a, atk::kByte103, forward_shot_wait(shot_class(a)));
        }
        const uint32_t p = attack_owner(a);
        // Ending here also lowers the player's attack count, so an interrupted swing does not keep
        // it raised.
        if (!owner_playing(a) || obj_w(p, atp::kBusy) != 0) return attack_end(a);
        const uint8_t wait = obj_b(a, atk::kByte103);
        // A wait of 5 is stored and lowered to 4 in the same frame, so the launch comes on the
        // sixth frame.
        if (wait != 0) return obj_set_b(a, atk::kByte103, wait - 1u);
        launch(a);
        // The shot flies in its launch frame too, so it is moved, animated and drawn without a
        // frame's delay.
        return fly(a);
    }
    case 2: return fly(a);
    default: return attack_end(a);
    }
}

}  // namespace tallowmere
