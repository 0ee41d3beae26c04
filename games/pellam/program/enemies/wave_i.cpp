// Wave I's handler tables, the walk to the ground object and the shooting.
#include "games/pellam/program/enemies/wave_i.h"

#include "games/pellam/data/flyer_looks.h"
#include "games/pellam/program/enemies/group_runner.h"
#include "games/pellam/program/enemies/large_enemies.h"
#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/enemies/shared_object_routines.h"

namespace pellam {

namespace {

// Also the limit tested before a heading is used as an index: tr_wave_i_move and
// start_firing_script skip their lookup for 5 or more.
constexpr int kHeadings = 5;

// Headings 0 still, 1 towards larger X, 2 up, 3 towards smaller X, 4 down.
constexpr uint8_t kMotion[kHeadings * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00,  // 0
    0x00, 0x00, 0xE4, 0x00, 0x00,  // 1
    0x00, 0x00, 0x00, 0xFE, 0xC0,  // 2
    0xFF, 0xFF, 0x1C, 0x00, 0x00,  // 3
    0x00, 0x00, 0x00, 0x01, 0x40,  // 4
};

// The entry script: codes 0x20..0x25 (attribute 0xE6), five calls each, the
// sixth 128 calls, then from the start.
const uint8_t kEntry[] = {0x20, 0xE6, 4, 0x21, 0xE6, 4, 0x22, 0xE6, 4,
                          0x23, 0xE6, 4, 0x24, 0xE6, 4, 0x25, 0xE6, 0xFF, 18};

uint8_t* rec() { return cpu.x; }
uint16_t own_x() { return be16(cpu.x + obj::kX); }

// The ground-object record of the gunner; null when +48 does not name one
// of the twenty records (only damaged stored state holds such a reference).
const uint8_t* ground_record() {
    const uint8_t* g = ref_field(cpu.x + obj::kTarget);
    const uint8_t* first = mem.ground_objects;
    // The range test comes before the subtraction, so the remainder is taken only for an address
    // inside the array.
    if (g < first || g >= first + kGroundObjects * kGroundRecordSize) return nullptr;
    // An address in the middle of a record is refused as well.
    if ((g - first) % kGroundRecordSize != 0) return nullptr;
    return g;
}

void i_destroyed();
void i_action0();
void i_action1();
void i_action2();
void i_action3();
void i_start();
void i_enter();
void i_face();
void i_walk();
void i_shoot();
void i_reload();
void i_leave_start();
void i_leave();
void i_end_start();
void i_end_count();
void i_vanish();
void i_free();

const Routine kDestroyedSteps[] = {tr_destroyed_begin, tr_nothing, tr_destroyed_show, tr_nothing};
const Routine kAction0[] = {i_start, i_enter};
const Routine kAction1[] = {i_face, i_walk, i_shoot, i_reload};
const Routine kAction2[] = {i_leave_start, i_leave};
const Routine kAction3[] = {i_end_start, i_end_count, i_vanish, i_free};
// Entry 0 is the destroyed routine, so action n sits at entry n + 1.
const Routine kTableI[] = {i_destroyed, i_action0, i_action1, i_action2, i_action3};

void i_destroyed() {
    run_step(kDestroyedSteps, 4);
    tr_wave_i_view_check();
}
void i_action0() {
    run_step(kAction0, 2);
    tr_wave_i_view_check();
}
void i_action1() {
    run_step(kAction1, 4);
    tr_wave_i_view_check();
}
void i_action2() {
    run_step(kAction2, 2);
    tr_wave_i_view_check();
}
// There is no view check here. It sets action 3, step 2, so repeating it each frame would undo the
// step i_vanish sets, and i_free would never run.
void i_action3() { run_step(kAction3, 4); }

void i_start() {
    rec()[obj::kState] = 2;
    rec()[obj::kHeading] = 0;
    set_ref_field(cpu.x + obj::kMotion, kMotion);
    // The gunner appears 190 pixels along from the camera and stands there in state 2 until
    // i_enter's 16 frames are over and the state becomes 1.
    set_be16(cpu.x + obj::kX, static_cast<uint16_t>(be16(mem.camera_x) + 190));
    start_script(kEntry);
    ++mem.live_i;
    rec()[obj::kTimer] = 16;
    rec()[obj::kSaved] = 16;
    set_step(1);
}

void i_enter() {
    if (--rec()[obj::kTimer] != 0) {
        tr_anim_step();
        return;
    }
    set_action(1, 0);
    rec()[obj::kState] = 1;
}

void i_face() {
    const uint8_t* g = ground_record();
    if (g == nullptr) {
        set_action(3, 0);
        return;
    }
    rec()[obj::kHeading] = own_x() >= be16(g + ground::kX) ? 3 : 1;
    tr_wave_i_heading_anim();
    set_step(1);
}

void i_walk() {
    tr_wave_i_move();
    const uint8_t* g = ground_record();
    if (g == nullptr) {
        set_action(3, 0);
        return;
    }
    // The goal is 16 pixels beyond the object's X. With the object at 100, a gunner at 121 gets d
    // = -5 and walks on; at 120 it gets -4 and begins to shoot. Steps of 0.89 pixel cannot jump
    // over this window.
    const int d = static_cast<int16_t>(static_cast<uint16_t>(be16(g + ground::kX) + 16 - own_x()));
    if (d >= -4 && d <= 4) set_step(2);
}

// The craft level with the gunner: player 1's within -8..8, else player 2's
// within -8..7; null when neither is.
const uint8_t* level_craft() {
    const int own_y = rec()[obj::kY];
    // The 8-bit difference wraps: a craft at 2 and a gunner at 250 are 8 apart, which counts as
    // level for player 1 but not for player 2.
    auto dy = [own_y](const uint8_t* c) { return static_cast<int8_t>(c[obj::kY] - own_y); };
    if (mem.craft_p1[obj::kState] != 0 && dy(mem.craft_p1) >= -8 && dy(mem.craft_p1) <= 8) return mem.craft_p1;
    if (mem.craft_p2[obj::kState] != 0 && dy(mem.craft_p2) >= -8 && dy(mem.craft_p2) <= 7) return mem.craft_p2;
    return nullptr;
}

void start_firing_script() {
    const uint8_t h = rec()[obj::kHeading];
    // Headings 0 to 2 share the first script, 3 and 4 the second; i_shoot sets only 1 or 3.
    if (h < kHeadings) start_script(looks::kWaveIFiring[h <= 2 ? 0 : 1]);
}

void i_shoot() {
    // Tries one frame in eight, shifted by work[0]. The level craft only decides whether to fire;
    // the direction comes from a separate tr_pick_target.
    if (((mem.frame_count[1] + mem.work[0]) & 7) != 0) return;
    if (level_craft() == nullptr) return;
    tr_large_slot_find();
    if (cpu.carry != 0) return;
    // Copied out of the register before tr_pick_target runs, so the later writes still reach this
    // slot.
    uint8_t* shot = cpu.u;
    uint8_t* self = rec();
    shot[obj::kAction] = 0;
    shot[obj::kAction + 1] = 0;
    shot[obj::kState] = 1;
    shot[obj::kFlag3] = 1;
    set_be16(shot + obj::kX, static_cast<uint16_t>(own_x() - 12));
    shot[obj::kY] = static_cast<uint8_t>(self[obj::kY] + 4);
    shot[obj::kHeading] = 3;
    self[obj::kHeading] = 3;
    tr_pick_target();
    // The shot starts out facing smaller X, 12 pixels to that side. Only a picked craft at a
    // strictly larger X turns both shot and gunner round.
    if (cpu.carry == 0 && be16(cpu.y + obj::kX) > own_x()) {
        shot[obj::kHeading] = 1;
        self[obj::kHeading] = 1;
        set_be16(shot + obj::kX, static_cast<uint16_t>(own_x() + 12));
    }
    set_ref_field(self + obj::kWavePath, shot);
    // The gunner's own target is its ground object, and the shot is given the same reference.
    set_ref_field(shot + obj::kTarget, ref_field(self + obj::kTarget));
    self[obj::kTimer] = 32;
    start_firing_script();
    set_step(3);
}

// After 32 calls the walking look returns and i_shoot may fire again, so the gunner stays at its
// post.
void i_reload() {
    if (--rec()[obj::kTimer] != 0) {
        tr_anim_step();
        return;
    }
    tr_wave_i_heading_anim();
    set_step(2);
}

void i_leave_start() {
    // The heading is stored first because both the look and the move are chosen by it.
    rec()[obj::kHeading] = 3;
    tr_wave_i_heading_anim();
    set_step(1);
    tr_wave_i_move();
}

void i_leave() { tr_wave_i_move(); }

void i_end_start() {
    start_script(looks::kWaveIEnd);
    rec()[obj::kTimer2] = 32;
    set_step(1);
}

void i_end_count() {
    if (--rec()[obj::kTimer2] != 0) {
        tr_anim_step();
        return;
    }
    set_step(2);
}

void i_vanish() {
    // The record keeps state 0xFF until the next step, i_free, gives the slot back.
    rec()[obj::kState] = 0xFF;
    set_step(3);
}

void i_free() {
    rec()[obj::kState] = 0;
    rec()[obj::kAction] = 0;
    rec()[obj::kAction + 1] = 0;
    // Balances the increment in i_start.
    --mem.live_i;
}

}  // namespace

void tr_wave_i_view_check() {
    // Only the low byte counts, so -8 to -1 (0xFFF8 to 0xFFFF) match as well as 248 to 255. Step 2
    // is i_vanish, which skips the end script.
    if (static_cast<uint8_t>(screen_x16()) >= 248) set_action(3, 2);
}

void tr_wave_i_heading_anim() {
    const uint8_t h = rec()[obj::kHeading];
    // Heading 0 leaves the running script alone.
    if (h == 0) return;
    start_script(pick(looks::kWaveIHeading, h));
}

void tr_wave_i_move() {
    const uint8_t h = rec()[obj::kHeading];
    if (h < kHeadings) move_by_row(kMotion + 5 * h);
    tr_anim_step();
}

void tr_wave_i_frame() { run_group(mem.wave_i, kWaveI, kTableI, 5, nullptr); }

}  // namespace pellam
