// List-C bombs, rocks and sprays: the mortar family (type 28), the falling
// rock (68), the table-driven bomb (84) and the spray pellets (88)
// (missiles.h).
#include <algorithm>
#include <cstdlib>

#include "games/tallowmere/data/animations/missile_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/missiles/missile_kit.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/particles/particles.h"
#include "games/tallowmere/program/services/object_services.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {

namespace {

// Runs four kinds of list-C missile as small state machines. Each update entry gets its slot from
// a HandlerFrame and branches on the routine byte: 0 sets the missile up, 2 flies it, 4 (where
// used) ends it, and an unlisted value frees the slot. The spawners only take a slot and fill in
// what the setup reads later, so position, parameter and flip have to be stored before the first
// update. Types 28 and 84 are freed with free_c_low, types 68 and 88 with free_c_own, matching how
// their slots are taken here; the two pairs must not be mixed.
constexpr uint32_t kParameter = 54;
constexpr uint32_t kNextShell = 96;  // word
constexpr uint32_t kLaunchX = 98, kLaunchY = 100, kLaunchZ = 102;
// Offset 98 is also kLaunchX. Type 84 keeps a long there and type 28 a word, so these fields have
// a meaning only within their own type.
constexpr uint32_t kBombMotion = 72, kBombKind = 73, kBombOwner = 98;
constexpr uint32_t kPelletDelay = 96;
constexpr uint16_t kPieceType = 204;

uint32_t table(int id) { return missile_anim_table(id); }
// The sum is made in int and stored as its low 16 bits, so a negative dy works on the unsigned
// word: 10 with dy -64 gives 0xFFCA, which reads back as -54.
void lift(uint32_t o, int dy) { obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(py(o) + dy)); }

// ---- Type 28 ----

constexpr int16_t kAimFalls[13] = {-128, -128, -48, -20, -16, -10, -6, -4, -4, -4, -4, -4, -4};

// Read as signed, so parameter bytes from 128 up are negative: they take the shift for v < 3 in
// mortar_setup and then run as shells.
int8_t variant(uint32_t o) { return static_cast<int8_t>(obj_b(o, kParameter)); }

// Chooses sound, attack, motion and animation by variant: 1 is the fire bomb, 2 the dart, and
// everything else a shell. It neither moves nor draws, so the missile first appears on the update
// after this one.
void mortar_setup(uint32_t o) {
    set_b(o, obj::routine, 2);
    set_b(o, obj::shadow, 1);
    set_b(o, obj::hit_flags, 4);
    set_b(o, obj::hit_reaction, 4);
    const int8_t v = variant(o);
    // Variants below 3 start 64 pixels lower and to the left of the spawn point. The follow-up
    // shell has parameter 4 and skips this, because the launch point it is given already includes
    // the shift.
    if (v < 3) {
        lift(o, -64);
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(px(o) - 64));
    }
    int id = kMissileShell;
    if (v == 1) {
        sound(o, 60);
        attack_kind(o, 13);
        motion_b(o, 13);
        // mortar_aim compares the missile's height with 120 and the player's position, so it has
        // to see the height from before the 64-pixel shift. The x shift stays in force. It also
        // stores its own vy and ay, and so comes after motion_b.
        lift(o, 64);
        on_object(o, mortar_aim);
        lift(o, -64);
        id = kMissileFireBomb;
    } else if (v == 2) {
        sound(o, 67);
        motion_a(o, 15);
        // The dart flies with attack 1; dart_hurts loads the real attack kind when it works out
        // the damage.
        obj_set_w(o, obj::attack, 1);
        set_b(o, obj::direction, 22);
        set_b(o, obj::contact_effect, 1);
        set_b(o, obj::hit_flags, 6);
        id = kMissileDart;
    } else {
        sound(o, 44);
        lift(o, 8);
        attack_kind(o, 14);
        motion_a(o, 11);
        // Saved after both lifts. A first shell spawned at height 200 records 200 - 64 + 8 = 144;
        // the follow-up is placed at 144, gets its own lift of 8 and so starts at 152.
        obj_set_w(o, kLaunchX, obj_w(o, obj::x_pixel));
        obj_set_w(o, kLaunchY, obj_w(o, obj::y_pixel));
        obj_set_w(o, kLaunchZ, obj_w(o, obj::z_pixel));
        obj_set_w(o, kNextShell, 3);
        set_b(o, obj::direction, v != 0 ? 22 : 20);
        set_b(o, obj::contact_effect, 2);
        id = v != 0 ? kMissileFollowUpShell : kMissileShell;
    }
    anim_start(o, table(id), 0);
    anim_step(o);
}

// Flies a shell until it is 8 pixels or less above the ground, then plays the landing in sub_state
// 2. The result of hit_test is not used, so a hit does not stop the shell, and the landing no
// longer tests for hits.
void shell_live(uint32_t o) {
    if (obj_b(o, obj::sub_state) != 0) {
        if (anim_step(o)) return free_c_low(o);
        return draw3(o);
    }
    if (variant(o) == 0) {
        const int16_t next = obj_ws(o, kNextShell);
        obj_set_w(o, kNextShell, static_cast<uint16_t>(next - 1));
        // From the starting 3 the count goes 2, 1, 0, -1, so the follow-up appears on the fourth
        // live update. Only variant 0 gets here, which keeps a follow-up from launching another.
        if (next - 1 < 0) {
            if (const uint32_t s = take_c_low(obj_w(o, obj::type))) {
                set_b(s, kParameter, 4);
                place(s, obj_ws(o, kLaunchX), obj_ws(o, kLaunchY), obj_ws(o, kLaunchZ));
            }
            // Set even when no slot was free, so a failed launch is not tried again on the next
            // update.
            obj_set_w(o, kNextShell, 8192);
        }
    }
    move_dir_xy(o);
    if (py(o) > 8) {
        hit_test(o);
        anim_step(o);
        draw3(o);
        offscreen_check(o);
        return;
    }
    obj_set_l(o, obj::y, 0);
    set_b(o, obj::sub_state, 2);
    set_b(o, obj::shadow, 0);
    anim_start(o, table(kMissileLanding), 0);
    anim_step(o);
}

// Falls with move_dir_x and move_y in sub_state 0, then burns on the ground in sub_state 2 until
// the fire animation ends. The falling bomb uses hit_test; the fire hurts through the hazard
// routines instead, with attack set again before each call.
void fire_bomb_live(uint32_t o) {
    if (obj_b(o, obj::sub_state) == 0) {
        move_dir_x(o);
        if (move_y(o)) {
            obj_set_l(o, obj::y, 0);
            set_b(o, obj::sub_state, 2);
            anim_start(o, table(kMissileFire), 0);
        }
        anim_step(o);
        hit_test(o);
        offscreen_check(o);
        return draw3(o);
    }
    obj_set_w(o, obj::attack, 24);
    on_object(o, hazard_players_contact);
    on_object(o, hazard_flame_puffs);
    if (anim_step(o)) return free_c_low(o);
    offscreen_check(o);
    draw3(o);
}

// Applies the dart's damage directly to the player's vitality. The attack is loaded just for this
// sum and cleared afterwards, so a further touch has to load it again.
void dart_hurts(uint32_t o) {
    const uint32_t p = struck_player(o);
    attack_kind(o, 15);
    // At least 1 point always gets through: attack 20 against defence 30 gives 1, not -10.
    const int damage = std::max(1, obj_ws(o, obj::attack) - obj_ws(p, pm::defence));
    recorder_note_miss();
    obj_set_w(o, obj::attack, 0);
    const int left = obj_ws(p, obj::vitality) - damage;
    if (left > 0) {
        set_w(p, obj::vitality, left);
        // A heavy player loses vitality but is not put into state 2; the change to state 4 at zero
        // vitality ignores heavy.
        if (obj_w(p, pm::heavy) == 0) player_state(p, 2, 12);
        return;
    }
    set_w(p, obj::vitality, 0);
    player_state(p, 4, 12);
}

void dart_live(uint32_t o) {
    if (const uint16_t hit = hit_test(o)) {
        // A hit without the touched bit breaks the dart up at once. A touched player is hurt, and
        // the dart then goes on to animate and move in the same update.
        if ((hit & kHitTouched) == 0) {
            pieces_f(o, kPieceType, {2, 6, 10, 14});
            return free_c_low(o);
        }
        dart_hurts(o);
    }
    if (anim_step(o)) return free_c_low(o);
    if (!move_dir_xy(o) && py(o) > 0) return draw3(o);
    // The same four numbers as above turned back by 8 modulo 32: 2, 6, 10, 14 become 26, 30, 2, 6.
    pieces_f(o, kPieceType, {26, 30, 2, 6});
    free_c_low(o);
}

// ---- Type 68 ----

void rock_burst(uint32_t o) {
    for (int n = 0; n < 3; ++n) {
        const uint16_t r0 = random_draw(kRandom(0), 3003), r1 = random_draw(kRandom(1), -26215);
        const uint16_t r2 = random_draw(kRandom(2), 21879), r3 = random_draw(kRandom(3), 13141);
        const int x = px(o) + (r0 & 15) - 8, y = py(o) + (r1 & 31);
        // The direction is one of 16 values around 0, from 24 through 31 to 7: a draw of 10 gives
        // 34 & 31 = 2. The parameter lies between 40 and 43.
        spawn_with(o, spawn_f_type4, x, y, pz(o), ((r2 & 15) + 24) & 31, (r3 & 3) | 0x28);
        spawn_with(o, spawn_f_type24, x, y, pz(o) - 1, 31, random_draw(kRandom(4), -32363) & 3);
    }
    free_c_own(o);
}

void rock_fall(uint32_t o, int32_t d7) {
    if (move_xy(o)) return rock_burst(o);
    // Movement and drawing happen on every update, but the hit and offscreen checks only on this
    // slot's staggered frames.
    if (staggered_frame(d7)) {
        if (hit_test(o) != 0) return rock_burst(o);
        offscreen_check(o);
    }
    draw3(o);
}

// ---- Type 84 ----

void bomb_flight(uint32_t o) {
    move_dir_xz(o);
    const bool landed = move_y(o);
    if (landed) {
        obj_set_l(o, obj::y, 0);
        set_b(o, obj::routine, 4);
        set_b(o, obj::sub_state, 0);
        sound(o, 56);
        anim_start(o, table(kMissileLanding), 0);
    }
    anim_step(o);
    draw3(o);
    // No hit test while the bomb rises or hangs at vy 0, so it can only strike on the way down.
    if (landed || obj_ws(o, obj::vy) >= 0) return;
    const uint16_t hit = hit_test(o);
    // With parameter 0, as spawn_c_type84 sets it, contact alone is not enough and only a hit by
    // an attack ends the flight. Any other parameter lets every hit do so.
    if (hit != 0 && ((hit & kHitByAttack) != 0 || obj_b(o, kParameter) != 0)) {
        set_b(o, obj::routine, 4);
        set_b(o, obj::sub_state, 0);
        anim_start(o, table(kMissileMortarLaunch), 0);
        anim_step(o);
    }
}

void bomb_update(uint32_t o) {
    switch (obj_b(o, obj::routine)) {
    case 0:
        set_b(o, obj::routine, 2);
        set_b(o, obj::shadow, 1);
        set_b(o, obj::contact_effect, 2);
        motion_b(o, obj_b(o, kBombMotion));
        attack_kind(o, obj_b(o, kBombKind));
        anim_start(o, table(kMissileMortarDrop), 0);
        anim_step(o);
        break;
    case 2: bomb_flight(o); break;
    case 4:
        if (obj_b(o, obj::sub_state) == 0) {
            set_b(o, obj::sub_state, 2);
            sound(o, 56);
            anim_start(o, table(kMissileLanding), 0);
        } else if (anim_step(o)) {
            // Returns instead of breaking, so that the owner check below cannot free the slot a
            // second time.
            return free_c_low(o);
        } else {
            draw3(o);
        }
        break;
    default: return free_c_low(o);
    }
    if (family84_owner_gone(o)) free_c_low(o);
}

// ---- Type 88 ----

constexpr uint8_t kSpray[8][2] = {{26, 0}, {25, 4}, {24, 8}, {23, 12}, {22, 16}, {21, 20}, {20, 24}, {19, 28}};

// Drops the pellet to the ground whatever its height, so one that hits in mid-air also bursts at y
// 0.
void pellet_burst(uint32_t o) {
    set_b(o, obj::routine, 4);
    obj_set_l(o, obj::y, 0);
    anim_start(o, table(kMissilePellet), 6);
    draw3(o);
}

void pellet_fly(uint32_t o, int32_t d7) {
    // A waiting pellet is not animated, moved, tested or drawn. With delay 4 it skips four
    // updates, the setup one included, and flies on the fifth.
    if (const uint8_t delay = obj_b(o, kPelletDelay)) return set_b(o, kPelletDelay, delay - 1);
    if (anim_step(o)) return free_c_own(o);
    if (move_xy(o)) return pellet_burst(o);
    if (staggered_frame(d7)) {
        if (hit_test(o) != 0) return pellet_burst(o);
        offscreen_check(o);
    }
    draw3(o);
}

}  // namespace

// Takes the missile in A0 and leaves direction, vy and ay in its slot. obj_direction_to_target
// expects the target in A1 and answers in D0.
void mortar_aim() {
    const uint32_t o = M68kRegs.A0;
    const uint32_t p = nearest_player(o);
    M68kRegs.A1 = p;
    on_object(o, obj_direction_to_target);
    const uint8_t direction = M68kRegs.D0 & 31;
    set_b(o, obj::direction, direction);
    set_w(o, obj::vy, -128);
    // Directions run in 32 steps with 8 towards +x and 24 towards -x. A target at 0 to 16 is not
    // followed: the bomb goes straight to -x and drops at the steepest rate.
    if (direction <= 16) {
        set_b(o, obj::direction, 24);
        set_w(o, obj::ay, -128);
        return;
    }
    // Nearer targets get a faster fall. With dx 100 and dz 20 the row is 3 + 1 = 4, ay -16; from a
    // height of 120 or less it becomes row 5, ay -10, so a low bomb carries further.
    int i = std::abs(px(o) - px(p)) / 32 + std::abs(pz(o) - pz(p)) / 16;
    if (i != 0 && py(o) <= 120) ++i;
    // The fall table has 13 rows; a target farther off takes the last.
    set_w(o, obj::ay, kAimFalls[std::min(i, 12)]);
}

void spawn_c_type84() {
    const uint32_t s = take_c_low(84);
    if (s == 0) return;
    place_from_d012(s);
    set_b(s, obj::direction, m68k_low_b(M68kRegs.D3));
    const bool second = (m68k_low_b(M68kRegs.D4) & 1) != 0;
    set_w(s, obj::vy, 768);
    // 768 / 48 = 16, so ay needs 16 steps to bring vy down to zero.
    set_w(s, obj::ay, -48);
    set_b(s, kParameter, 0);
    set_b(s, obj::hit_flags, 5);
    set_b(s, kBombMotion, second ? 0 : 10);
    set_b(s, kBombKind, 25);
    obj_set_l(s, kBombOwner, 0);  // the caller names the owner, if any
}

void spawn_c_type68() {
    if (const uint32_t s = take_c(68)) place_from_d012(s);
}

void spawn_c_type88_spray() {
    const uint8_t facing = obj_b(M68kRegs.A0, obj::flip);
    // Rows are handed out from 7 down to 0. If the list fills up, the missing pellets are the low
    // rows, which have the shortest delays.
    for (int k = 7; k >= 0; --k) {
        const uint32_t s = take_c(88);
        if (s == 0) return;
        set_b(s, kParameter, k);
        place_from_d012(s);
        set_b(s, obj::flip, facing);
    }
}

void missile_update_c28() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: return mortar_setup(o);
    case 2: {
        const int8_t v = variant(o);
        if (v == 1) return fire_bomb_live(o);
        if (v == 2) return dart_live(o);
        return shell_live(o);
    }
    default: return free_c_low(o);
    }
}

void missile_update_c68() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        set_b(o, obj::routine, 2);
        map_probe(o);
        // Replaces the height the spawner gave: y and z always add up to 240 at the start, so a
        // rock at z 40 begins at height 200.
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(240 - pz(o)));
        attack_kind(o, 71);
        set_b(o, obj::hit_flags, 6);
        obj_set_w(o, obj::vitality, 1);
        set_b(o, obj::shadow, 5);
        // Gives a random ay from -39 to -8, so rocks dropped together fall at different rates.
        set_w(o, obj::ay, -static_cast<int>(random_draw(kRandom(0), -28274) & 31) - 8);
        anim_start(o, table(kMissileRock), 0);
        sound(o, 86);
        [[fallthrough]];
    case 2: return rock_fall(o, frame.d7());
    case 4: return rock_burst(o);
    default: return free_c_own(o);
    }
}

void missile_update_c84() {
    HandlerFrame frame;
    bomb_update(frame.slot());
}

void missile_update_c88() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: {
        set_b(o, obj::routine, 2);
        set_b(o, obj::shadow, 3);
        set_b(o, obj::hit_flags, 6);
        obj_set_w(o, obj::vitality, 1);
        set_b(o, obj::contact_effect, 2);
        attack_kind(o, 64);
        set_b(o, obj::draw_flags, 2);
        const uint8_t* row = kSpray[obj_b(o, kParameter) & 7];
        // Mirrors the direction left to right for a missile facing the other way: 26 becomes 6 and
        // 19 becomes 13. This relies on the spawner having copied flip.
        set_b(o, obj::direction, facing_set(o) ? (32 - row[0]) & 31 : row[0]);
        set_b(o, kPelletDelay, row[1]);
        motion_up_and_sideways(o, 11);
        anim_start(o, table(kMissilePellet), 0);
        [[fallthrough]];
    }
    case 2: return pellet_fly(o, frame.d7());
    case 4:
        if (anim_step(o)) return free_c_own(o);
        return draw3(o);
    default: return free_c_own(o);
    }
}

}  // namespace tallowmere
