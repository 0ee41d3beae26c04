// The player attacks a power-up orb starts for the player who took it, every
// 8 or 16 frames while its effect runs: types 12 (bolt), 16 (fountain), 20
// (falling rock) and 24 (burst column). They belong to the player's pool but
// not to its count of live attacks. Types 12, 16 and 24 mark their target
// (+76) while they stand on it.
#include "games/tallowmere/data/animations/attack_animations.h"
#include "games/tallowmere/program/attacks/attack_common.h"
#include "games/tallowmere/program/attacks/attack_objects.h"
#include "games/tallowmere/program/attacks/attack_tables.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/start/random_words.h"

namespace tallowmere {

namespace {

// Spawns the four orb attacks for the player in A2 and advances the attack in A0 by its routine
// byte. A spawner takes a slot, places it and records the target; the first update then sets power
// and hit kind and goes straight on to the first working step in the same call. Some slot fields
// change meaning with the type: word 102 is the target's type for the marking types but the
// landing power for the rock, and byte 108 is a countdown for the fountain but a variant for the
// rock and the column. A marking type has to finish through orb_attack_end, or its target stays
// marked.
constexpr uint16_t kRandom(int k) { return static_cast<uint16_t>(kRandomWords + 2 * k); }
constexpr uint16_t kStrikeSound = 56, kRockSound = 82, kColumnSound = 45;

uint32_t player_of(uint32_t a) { return attack_owner(a); }
int power_row(uint32_t a) { return obj_b(player_of(a), atp::kLevel); }
int power_column(uint32_t a) { return obj_b(player_of(a), atp::kClass) & 15; }
// The weak version (word +72 set) hits with a quarter, at least 1.
int16_t weakened(uint32_t a, int16_t power) {
    // Power 10 becomes 2 when weak; power 3 shifts down to 0 and is raised to 1, so a weak attack
    // still has power to hit with.
    if (obj_w(a, atk::kWeak) == 0) return power;
    const int16_t quarter = static_cast<int16_t>(power >> 2);
    return quarter == 0 ? 1 : quarter;
}
void draw(uint32_t a) { with_attack(a, draw_list3_add); }
// One step of depth keeps the attack from sharing the exact depth of the target whose place it
// copied.
void depth_back(uint32_t a) { obj_set_w(a, obj::z_pixel, obj_w(a, obj::z_pixel) - 1u); }
void move_y(uint32_t a) {
    // The speed is in 1/256 pixel and the height is a long with whole pixels in its upper word, so
    // the product lines the two up: -4096 lowers the attack by 16 pixels a call.
    obj_set_l(a, obj::y, obj_l(a, obj::y) + static_cast<uint32_t>(obj_ws(a, obj::vy) * 256));
}
void position_regs(uint32_t a, int16_t y) {
    m68k_set_low_w(M68kRegs.D0, obj_w(a, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(y));
    m68k_set_low_w(M68kRegs.D2, obj_w(a, obj::z_pixel));
}
void sparks(uint32_t a, int count, int16_t y, uint16_t cell, int16_t step) {
    for (int i = 0; i < count; ++i) {
        // The position registers are loaded again for each spark, so nothing depends on what the
        // spawner leaves in them. Each spark also draws its own parameter from 0 to 3.
        position_regs(a, y);
        m68k_set_low_w(M68kRegs.D3, random_draw(cell, step) & 3);
        spawn_e_type16();
    }
}

// The end step: the target's mark is released while its slot still holds the
// type the attack found there; the slot goes back to the player's pool.
// A target long outside the image (a damaged slot) is left alone.
void orb_attack_end(uint32_t a) {
    const uint32_t target = obj_l(a, atk::kTarget);
    // Comparing the type stops this attack from clearing the mark of a different kind of object
    // that has since moved into the slot. The fields are read before the release below, while the
    // attack still owns its slot.
    if (target != 0 && image_contains(target, kObjectBytes) && obj_w(target, obj::type) == obj_w(a, atk::kWord102))
        obj_set_b(target, obj::hit_marker, 0);
    attack_release(a);
}

// A slot of the player's (A2) pool with the common fields, 0 when the pool is
// empty (carry set).
uint32_t take(uint16_t type) {
    const uint32_t p = M68kRegs.A2;
    const uint32_t a = attack_take_for(p, type);
    // The class is copied at spawn time, and the rock later takes its power from this copy; the
    // other types read the class from the player at their first update.
    if (a != 0) obj_set_b(a, atk::kByte100, obj_b(p, atp::kClass));
    return a;
}

void mark_target(uint32_t a, uint32_t target) {
    obj_set_l(a, atk::kTarget, target);
    // The type is the only record of who was marked, so it has to be stored together with the
    // pointer for the test in orb_attack_end to work.
    obj_set_w(a, atk::kWord102, obj_w(target, obj::type));
    obj_set_b(target, obj::hit_marker, 1);
}

// 48 to 79 pixels to the left or the right of the player, at its depth.
void attack_place_near_player(uint32_t a, uint32_t p) {
    // The draw of 0 to 31 gives -80 to -49, the left side. An odd second draw adds 128, which
    // turns the same range into 48 to 79 on the right.
    int dx = (random_draw(kRandom(0), -32391) & 31) - 80;
    if ((random_draw(kRandom(1), -29766) & 1) != 0) dx += 128;
    obj_set_w(a, obj::x_pixel, obj_w(p, atp::kX) + static_cast<uint32_t>(dx));
    obj_set_w(a, obj::z_pixel, obj_w(p, atp::kZ));
    obj_set_w(a, atk::kWord102, 0);
}

// Shared by types 12 and 16. With a target in A3 the attack takes its X and depth and marks it;
// with A3 zero it lands beside the player, and the zero target pointer makes the end step skip the
// mark. An empty pool leaves everything as it was.
void spawn_on_target(uint16_t type) {
    const uint32_t orb = M68kRegs.A0, target = M68kRegs.A3, p = M68kRegs.A2;
    const uint32_t a = take(type);
    if (a == 0) return;
    obj_set_w(a, atk::kWeak, obj_w(orb, atk::kWeak));
    obj_set_l(a, atk::kTarget, target);
    if (target != 0) {
        obj_set_w(a, obj::x_pixel, obj_w(target, obj::x_pixel));
        obj_set_w(a, obj::z_pixel, obj_w(target, obj::z_pixel));
        mark_target(a, target);
    } else {
        attack_place_near_player(a, p);
    }
}

void bolt_fall(uint32_t a) {
    // A nonzero speed means still falling, and clearing it at the ground is what switches later
    // calls to the strike animation. The animation is not stepped during the fall. From height 160
    // at 16 a call, the tenth move reaches 0 and is still drawn; the eleventh gives -16 and lands.
    if (obj_w(a, obj::vy) != 0) {
        move_y(a);
        if (obj_ws(a, obj::y_pixel) >= 0) {
            obj_set_b(a, obj::flip, random_draw(kRandom(0), 21783) & 0x20);
            return draw(a);
        }
        obj_set_w(a, obj::vy, 0);
        // Clearing the whole long drops the fraction as well, so the strike sits exactly on the
        // ground, where the sparks are placed too.
        obj_set_l(a, obj::y, 0);
        obj_set_b(a, obj::draw_flags, 0);
        attack_sound(kStrikeSound);
        sparks(a, 3, 0, kRandom(4), -26215);
    }
    if (attack_anim_step(a)) return orb_attack_end(a);
    draw(a);
}

void fountain_life(uint32_t a) {
    // A drawn wait of 3 is counted down over three calls and the fourth spawns again. The setup
    // stores 0, so the first effect appears on the first frame.
    const uint8_t wait = obj_b(a, atk::kByte108);
    if (wait != 0) {
        obj_set_b(a, atk::kByte108, wait - 1u);
    } else {
        obj_set_b(a, atk::kByte108, random_draw(kRandom(5), 29086) & 15);
        // The animation's signal word serves as the base height, so the spawn point follows the
        // picture, with 0 to 31 pixels of scatter added.
        const int16_t y = static_cast<int16_t>((random_draw(kRandom(7), 4543) & 31) + obj_w(a, obj::anim_signal));
        position_regs(a, y);
        // The mask wraps the range around 32: draws 0 to 7 become 29, 30, 31, 0, 1, 2, 3 and 4, a
        // spread centred near 0.
        m68k_set_low_w(M68kRegs.D3, ((random_draw(kRandom(0), 30709) & 7) + 29) & 31);
        m68k_set_low_w(M68kRegs.D4, (random_draw(kRandom(1), 12695) & 3) + 3);
        // A1 is put back after the spawn, so the code that called this update finds its own value
        // there.
        const uint32_t a1 = M68kRegs.A1;
        spawn_e_type4();
        M68kRegs.A1 = a1;
    }
    if (attack_anim_step(a)) return orb_attack_end(a);
    draw(a);
}

void rock_landing(uint32_t a) {
    // A rock has no marked target, so its slot can be released directly.
    if (attack_anim_step(a)) return attack_release(a);
    draw(a);
}

void rock_fall(uint32_t a) {
    with_attack(a, obj_move_xy);
    obj_set_b(a, obj::shadow, attack_map_attr(a) < 4 ? 1 : 0);
    obj_set_b(a, obj::flip, random_draw(kRandom(3), 30712) & 0x60);
    if (obj_ws(a, obj::y_pixel) >= 0) return draw(a);
    // The landing is found by the height going below 0. From here sub-state 2 sends later updates
    // to rock_landing, and the attack power drops from four times the base to the base kept in
    // word 102: with base 5, a hit counts 20 in the air and 5 on the ground.
    obj_set_b(a, obj::sub_state, 2);
    obj_set_b(a, obj::draw_flags, 0);
    obj_set_b(a, obj::hit_flags, 16);
    obj_set_w(a, obj::attack, obj_w(a, atk::kWord102));
    sparks(a, 4, obj_ws(a, obj::y_pixel), kRandom(1), -26853);
    attack_anim_set(a, attack_anim_table(kAnimRock), obj_b(a, atk::kByte108) == 0 ? 3 : 13);
    // Runs at once so that the landing frame is stepped and drawn in this call instead of leaving
    // a gap.
    rock_landing(a);
}

// The hit animation of a rock (and the end of a fountain) whose power a hit
// reaction used up.
void rock_struck(uint32_t a) {
    // Sub-state 3 makes the animation start only once; without it each call would restart the
    // sequence and the attack would never finish.
    if (obj_b(a, obj::sub_state3) == 0) {
        obj_set_b(a, obj::sub_state3, 2);
        obj_set_b(a, obj::draw_flags, 0);
        attack_anim_set(a, attack_anim_table(kAnimBolt), 1);
    }
    if (attack_anim_step(a)) return orb_attack_end(a);
    draw(a);
}

// Holds the slot, and with it the target's mark, for 30 frames after the last burst.
void column_wait(uint32_t a) {
    const uint8_t wait = obj_b(a, atk::kByte109);
    if (wait != 0) return obj_set_b(a, atk::kByte109, wait - 1u);
    orb_attack_end(a);
}

// Fires four bursts, with the index running 3, 2, 1, 0 to pick each height. A wait of 4 puts them
// five calls apart: calls 0, 5, 10 and 15, with the slot released on call 45. The column draws
// nothing for itself; the spawned bursts are what is seen.
void column_bursts(uint32_t a) {
    const uint8_t wait = obj_b(a, atk::kByte109);
    if (wait != 0) return obj_set_b(a, atk::kByte109, wait - 1u);
    obj_set_b(a, atk::kByte109, 4);
    const uint8_t index = obj_b(a, atk::kByte110);
    position_regs(a, static_cast<int16_t>(obj_ws(a, obj::y_pixel) + burst_height(index)));
    m68k_set_low_w(M68kRegs.D3, obj_b(a, atk::kByte108));
    spawn_e_type20();
    if (index != 0) return obj_set_b(a, atk::kByte110, index - 1u);
    obj_set_b(a, obj::routine, 4);
    obj_set_b(a, atk::kByte109, 30);
    column_wait(a);
}

}  // namespace

void spawn_attack_type12() { spawn_on_target(12); }
void spawn_attack_type16() { spawn_on_target(16); }

void spawn_attack_type20() {
    // The position is copied out before a slot is taken, so it does not depend on what that call
    // leaves in D0 to D2. D3 is read afterwards and must survive it.
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1, d2 = M68kRegs.D2;
    const uint32_t a = take(20);
    if (a == 0) return;
    obj_set_w(a, obj::x_pixel, m68k_low_w(d0));
    obj_set_w(a, obj::y_pixel, m68k_low_w(d1));
    obj_set_w(a, obj::z_pixel, m68k_low_w(d2));
    obj_set_b(a, atk::kByte108, m68k_low_b(M68kRegs.D3));
    // A zero target is required here: the rock keeps its power in word 102, which orb_attack_end
    // would otherwise compare as a type.
    obj_set_l(a, atk::kTarget, 0);
}

// Needs an object in A3, since this type has no fallback place beside the player. The variant in
// D0 later selects the power table.
void spawn_attack_type24() {
    const uint32_t target = M68kRegs.A3;
    const uint8_t variant = m68k_low_b(M68kRegs.D0);
    const uint32_t a = take(24);
    if (a == 0) return;
    attack_place_at(a, target);
    mark_target(a, target);
    obj_set_b(a, atk::kByte108, variant);
}

void bolt_update() {
    const uint32_t a = M68kRegs.A0;
    switch (obj_b(a, obj::routine)) {
    case 0:
        obj_set_b(a, obj::routine, 2);
        depth_back(a);
        // Uses the depth already moved back above. Height plus depth comes to camera Y + 256
        // whatever the depth, so bolts start level with each other on the screen.
        obj_set_w(a, obj::y_pixel, a5_rw(kCameraY) + 256u - obj_w(a, obj::z_pixel));
        obj_set_w(a, obj::vy, static_cast<uint16_t>(-4096));
        obj_set_b(a, obj::draw_flags, 2);
        m68k_set_low_w(M68kRegs.D0, obj_w(a, obj::x_pixel));
        m68k_set_low_w(M68kRegs.D1, obj_w(a, obj::z_pixel));
        with_attack(a, stage_map_probe);
        obj_set_b(a, obj::hit_flags, 12);
        obj_set_w(a, atk::kHitBits, 1);
        obj_set_w(a, obj::attack, static_cast<uint16_t>(weakened(a, bolt_power(power_row(a), power_column(a)))));
        attack_anim_set(a, attack_anim_table(kAnimBolt), 0);
        return bolt_fall(a);
    case 2: return bolt_fall(a);
    default: return orb_attack_end(a);
    }
}

void fountain_update() {
    const uint32_t a = M68kRegs.A0;
    switch (obj_b(a, obj::routine)) {
    case 0:
        obj_set_b(a, obj::routine, 2);
        obj_set_b(a, obj::hit_flags, 12);
        obj_set_w(a, atk::kHitBits, 2);
        obj_set_w(a, obj::attack,
                  static_cast<uint16_t>(weakened(a, fountain_power(power_row(a), power_column(a)))));
        obj_set_b(a, atk::kByte108, 0);
        depth_back(a);
        attack_sound(kStrikeSound);
        attack_anim_set(a, attack_anim_table(kAnimFountain), 0);
        return fountain_life(a);
    case 2: return fountain_life(a);
    default: return orb_attack_end(a);  // a fountain used up by a hit ends too
    }
}

void falling_rock_update() {
    const uint32_t a = M68kRegs.A0;
    switch (obj_b(a, obj::routine)) {
    case 0: {
        obj_set_b(a, obj::routine, 2);
        obj_set_b(a, obj::sub_state, 0);
        obj_set_b(a, obj::hit_flags, 14);
        obj_set_w(a, atk::kHitBits, 3);
        const int variant = obj_b(a, atk::kByte108);
        const int16_t base = rock_power(obj_b(a, atk::kByte100) & 15, variant, power_row(a));
        obj_set_w(a, atk::kWord102, static_cast<uint16_t>(base));
        obj_set_w(a, obj::attack, static_cast<uint16_t>(4 * base));
        obj_set_b(a, obj::shadow, 1);
        obj_set_w(a, obj::vx, static_cast<uint16_t>(-288));
        obj_set_w(a, obj::vy, static_cast<uint16_t>(-256));
        // One draw, 16 to 47, serves both axes, so the leftward and downward pull are equal and
        // rocks differ only in how sharply they speed up.
        const int r = (random_draw(kRandom(0), 6526) & 31) + 16;
        obj_set_w(a, obj::ax, static_cast<uint16_t>(-r));
        obj_set_w(a, obj::ay, static_cast<uint16_t>(-r));
        obj_set_b(a, obj::draw_flags, 2);
        attack_anim_set(a, attack_anim_table(kAnimRock), variant);
        attack_sound(kRockSound);
        return rock_fall(a);
    }
    case 2: return obj_b(a, obj::sub_state) == 0 ? rock_fall(a) : rock_landing(a);
    case 4: return rock_struck(a);
    default: return orb_attack_end(a);
    }
}

void burst_column_update() {
    const uint32_t a = M68kRegs.A0;
    switch (obj_b(a, obj::routine)) {
    case 0: {
        obj_set_b(a, obj::routine, 2);
        obj_set_b(a, obj::hit_flags, 18);
        obj_set_w(a, obj::hitbox, 348);
        // A nonzero variant gives the column the bolt's power, zero the fountain's. The weak flag
        // is not consulted for this type.
        const bool strong = obj_b(a, atk::kByte108) != 0;
        obj_set_w(a, atk::kHitBits, strong ? 5 : 4);
        const int16_t power =
            strong ? bolt_power(power_row(a), power_column(a)) : fountain_power(power_row(a), power_column(a));
        obj_set_w(a, obj::attack, static_cast<uint16_t>(power));
        depth_back(a);
        obj_set_b(a, atk::kByte109, 0);
        obj_set_b(a, atk::kByte110, 3);
        attack_sound(kColumnSound);
        return column_bursts(a);
    }
    case 2: return column_bursts(a);
    case 4: return column_wait(a);
    default: return orb_attack_end(a);
    }
}

}  // namespace tallowmere
