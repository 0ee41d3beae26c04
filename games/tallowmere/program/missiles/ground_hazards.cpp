// List-C ground hazards: the lobbed hazard (type 0) and the scattered hazard
// (type 92), and the contact and flame-puff routines they share with the fire
// bomb (missiles.h).
#include <algorithm>

#include "games/tallowmere/data/animations/missile_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/missiles/missile_kit.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/services/object_services.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {

namespace {

// Runs two hazards that come to rest on the ground and burn players who stand on them. A type 0
// hazard starts at its thrower, waits out a delay, flies and then lies for a counted time; a type
// 92 hazard leaves in a random direction and lies until its animation ends. In both, routine byte
// 0 sets up, 2 runs and other values free the slot. Contact goes through hazard_players_contact,
// which hands the player records one by one to hazard_player_burn in A1.
constexpr uint32_t kParameter = 54;
constexpr uint32_t kThrower = 96;    // long: the thrower's slot
constexpr uint32_t kLying = 100;     // word: frames of lying left
constexpr uint32_t kDelay = 114;     // byte: frames before the throw
constexpr uint16_t kThrowSound = 60;
constexpr int kFlameTicks = 15;

uint32_t hazard_table() { return missile_anim_table(kMissileHazard); }

constexpr int8_t kPushes[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
// Vitality lost per burn, by difficulty level: 1 at levels 0 to 2, 2 at 3 to 5, 3 at 6 and 7.
constexpr int16_t kBurns[8] = {1, 1, 1, 2, 2, 2, 3, 3};
constexpr int16_t kThrowSpeeds[4] = {256, -128, -480, -768};

void lobbed_setup(uint32_t o) {
    obj_set_b(o, obj::sub_state, 2);
    obj_set_b(o, obj::draw_flags, 2);
    const uint32_t thrower = linked_slot(o, kThrower);
    if (thrower == 0) return free_c_low(o);  // a throw without a thrower: nothing to lob
    obj_set_l(o, obj::y, obj_l(thrower, obj::y));
    obj_set_l(o, obj::z, obj_l(thrower, obj::z));
    if (random_draw(kRandom(2), 18305) & 1) {
        obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(pz(o) + 8));
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(py(o) + 16));
    } else {
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(py(o) + 24));
    }
    // Bit 0 of the parameter is dropped: 4 and 5 both pick entry 2, -480, which becomes 480 for a
    // mirrored thrower. Entry 0 has the opposite sign, so that throw goes backwards.
    int speed = kThrowSpeeds[(obj_b(o, kParameter) >> 1) & 3];
    obj_set_l(o, obj::x, obj_l(thrower, obj::x));
    obj_set_b(o, obj::flip, obj_b(thrower, obj::flip));
    if (facing_set(o)) {
        speed = -speed;
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(px(o) + 24));
    } else {
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(px(o) - 24));
    }
    set_w(o, obj::vx, speed);
    set_w(o, obj::vy, 384);
    set_w(o, obj::ay, -24);
    anim_start(o, hazard_table(), 0);
}

void lobbed_live(uint32_t o) {
    if (obj_b(o, obj::sub_state) == 0) {
        if (move_xy(o)) {
            obj_set_b(o, obj::sub_state, 2);
            obj_set_l(o, obj::y, 0);
            obj_set_w(o, kLying, 89);
            anim_start(o, hazard_table(), 1);
        }
    } else {
        // missile_update_c0 has no case for routine 4, so its default frees the slot on the next
        // call, after one last draw here.
        if (count_w(o, kLying)) obj_set_b(o, obj::routine, 4);
        anim_step(o);
    }
    const uint32_t thrower = linked_slot(o, kThrower);
    // Once the thrower is gone or out of vitality the hazard stops burning, but it still moves and
    // draws.
    if (thrower != 0 && obj_w(thrower, obj::vitality) != 0) on_object(o, hazard_players_contact);
    draw3(o);
}

}  // namespace

void hazard_player_burn() {
    const uint32_t o = M68kRegs.A0, p = M68kRegs.A1;
    if (obj_b(p, obj::active) == 0 || obj_b(p, pm::flash) != 0 || obj_b(p, obj::routine) != 2) return;
    const int dx = px(o) - px(p), dz = pz(o) - pz(p);
    // dz is hazard minus player: with the hazard at Z 100, players at Z 92 to 102 are caught, and
    // only at height 0.
    if (dx < -32 || dx > 32 || dz < -2 || dz > 8 || py(p) != 0) return;
    const int8_t* push = kPushes[random_draw(kRandom(0), 10358) & 7];
    obj_set_w(p, obj::x_pixel, static_cast<uint16_t>(px(p) + push[0]));
    obj_set_w(p, obj::z_pixel, static_cast<uint16_t>(pz(p) + push[1]));
    obj_set_b(p, pm::pushed, 1);
    // The push above happens on every frame of contact, the burn only when the frame counter is a
    // multiple of 4.
    if ((frame_count() & 3) != 0) return;
    recorder_note_miss();
    const int left = obj_ws(p, obj::vitality) - kBurns[difficulty_level_0_7()];
    // At level 6, vitality 5 drops to 2; the next burn gives -1, which is stored as 0 and puts the
    // player in routine 4.
    if (left > 0) return set_w(p, obj::vitality, left);
    set_w(p, obj::vitality, 0);
    player_state(p, 4, 12);
}

void hazard_players_contact() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    if (obj_b(o, obj::anim_signal + 1) == 0) return;
    const uint32_t a1 = M68kRegs.A1;
    for (int n = 0; n < kPlayerCount; ++n) {
        M68kRegs.A0 = o;
        M68kRegs.A1 = a5_address(static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes * n));
        hazard_player_burn();
    }
    M68kRegs.A1 = a1;
}

void hazard_flame_puffs() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    if (obj_b(o, obj::anim_signal) == 0 || (frame_count() & 7) != 0) return;
    for (int k = -2; k <= 2; ++k) {
        // X offsets are -24, -12, 0, 12 and 24; a full list ends the row early and keeps the puffs
        // already made.
        const uint32_t puff = spawn_with(o, spawn_f_type24, px(o) + 12 * k, py(o), pz(o) - 1, kFlameTicks, 0);
        if (puff == 0) return;
        obj_set_b(puff, obj::draw_flags, 1);
        obj_set_b(puff, obj::palette, 10);
        set_w(puff, obj::vy, 192);
        set_w(puff, obj::ay, 4);
    }
}

void spawn_c_type92() {
    const uint32_t o = take_c(92);
    if (o != 0) place_from_d012(o);
}

void missile_update_c0() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        if (obj_b(o, obj::sub_state) == 0) return lobbed_setup(o);
        // Counting starts on the call after lobbed_setup, and nothing is drawn until release.
        // Sub-state then goes back to 0, which lobbed_live takes as flight.
        if (wait_due_b(o, kDelay)) {
            obj_set_b(o, obj::routine, 2);
            obj_set_b(o, obj::sub_state, 0);
            obj_set_b(o, obj::shadow, 1);
            sound(o, kThrowSound);
        }
        return;
    case 2: return lobbed_live(o);
    default: return free_c_low(o);
    }
}

void missile_update_c92() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: {
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::direction, random_draw(kRandom(0), -26215) & 31);
        motion_b(o, 9);
        set_w(o, obj::vy, (random_draw(kRandom(1), 21845) & 255) + 1664);
        set_w(o, obj::ay, -96);
        obj_set_b(o, obj::draw_flags, 2);
        // Must follow motion_b, which sets vx from the direction drawn above.
        obj_set_b(o, obj::flip, obj_ws(o, obj::vx) >= 0 ? 32 : 0);
        obj_set_b(o, obj::shadow, 3);
        anim_start(o, hazard_table(), 0);
        [[fallthrough]];
    }
    case 2:
        // Read as a long, so a vy word of 0 alone does not end the flight while the word after it
        // is set. Landing clears the whole long.
        if (obj_l(o, obj::vy) != 0) {
            move_xyz(o);
            map_probe(o);
            if (py(o) >= 0) return draw3(o);
            set_w(o, obj::vx, 0);
            obj_set_l(o, obj::vy, 0);
            obj_set_l(o, obj::vz, 0);
            obj_set_l(o, obj::y, 0);
            anim_start(o, hazard_table(), 1);
        }
        // Also reached on the landing frame, so contact begins at once; in flight the hazard burns
        // nobody.
        if (anim_step(o)) return free_c_own(o);
        on_object(o, hazard_players_contact);
        return draw3(o);
    default: return free_c_own(o);
    }
}

}  // namespace tallowmere
