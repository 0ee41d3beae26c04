// The effects that live in list E or list F with one handler for both: the
// jitter (E 8, F 160), the hit spark (E 32, F 44) and the spinner (E 40,
// F 216), with their spawners. The hit spark and the spinner take a list-F
// slot when list E is full and keep their list in +52; the jitter knows its
// list by its type word.
#include "games/tallowmere/data/animations/effect_animations.h"
#include "games/tallowmere/program/effects/effect_common.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"

namespace tallowmere {

namespace {

constexpr uint32_t kParameter = 54;  // byte
constexpr uint32_t kInListF = 52;    // byte: 0 list E, 1 list F
constexpr uint32_t kMask = 72;       // word: the jitter's tremble mask
constexpr uint32_t kCentreX = 96;    // words: the jitter's centre, less half the mask
constexpr uint32_t kCentreY = 98;
constexpr uint32_t kTurnWait = 97;   // byte: the spinner's frames to its next turn
constexpr uint32_t kTurnsLeft = 98;  // byte
constexpr uint16_t kJitterE = 8, kJitterF = 160, kHitSparkE = 32, kHitSparkF = 44, kSpinnerE = 40, kSpinnerF = 216;
constexpr uint8_t kHitSparkSequences[4] = {0, 2, 4, 7};
constexpr uint16_t kSpinnerMotion = 15;

void free_by_list_byte(uint32_t o) {
    M68kRegs.A0 = o;
    if (obj_b(o, kInListF) != 0)
        obj_free_f();
    else
        obj_free_e();
}

void free_jitter(uint32_t o) {
    M68kRegs.A0 = o;
    if (obj_w(o, obj::type) == kJitterF)
        obj_free_f();
    else
        obj_free_e();
}

void spawn_jitter(M68kRoutine alloc, uint16_t type) {
    if (!effect_take_slot(alloc, type)) return;
    effect_place_d012(M68kRegs.A1);
    obj_set_w(M68kRegs.A1, kMask, m68k_low_w(M68kRegs.D3));
    obj_set_b(M68kRegs.A1, kParameter, m68k_low_b(M68kRegs.D4));
}

// A slot of list E (type_e, +52 = 0), else of list F (type_f, +52 = 1).
bool take_e_else_f(uint16_t type_e, uint16_t type_f) {
    if (effect_take_slot(obj_alloc_e, type_e)) {
        obj_set_b(M68kRegs.A1, kInListF, 0);
        return true;
    }
    if (!effect_take_slot(obj_alloc_f, type_f)) return false;
    obj_set_b(M68kRegs.A1, kInListF, 1);
    return true;
}

void hit_spark_fields() {
    effect_place_d012(M68kRegs.A1);
    obj_set_b(M68kRegs.A1, kParameter, m68k_low_b(M68kRegs.D3));
}

void jitter_live(uint32_t o) {
    if (effect_anim_step(o)) return free_jitter(o);
    obj_set_w(o, obj::x_pixel, obj_w(o, kCentreX));
    obj_set_w(o, obj::y_pixel, obj_w(o, kCentreY));
    effect_run(o, obj_move_xy);
    obj_set_w(o, kCentreX, obj_w(o, obj::x_pixel));
    obj_set_w(o, kCentreY, obj_w(o, obj::y_pixel));
    const uint16_t a = effect_random(0x8F1E, 20932), b = effect_random(0x8F20, -29785), c = effect_random(0x8F22, 7672);
    const uint16_t mask = obj_w(o, kMask);
    obj_set_b(o, obj::flip, a & 0x60);
    obj_set_w(o, obj::x_pixel, obj_w(o, obj::x_pixel) + (b & mask));
    obj_set_w(o, obj::y_pixel, obj_w(o, obj::y_pixel) + (c & mask));
    effect_draw(o);
}

// The spinner becomes a falling jitter of its own list, with mask 15.
void spinner_change(uint32_t o) {
    obj_set_b(o, kParameter, 0);
    obj_set_l(o, obj::vx, 0);
    obj_set_l(o, obj::vz, 0);
    obj_set_l(o, obj::routine, 0);
    obj_set_w(o, kMask, 15);
    obj_set_w(o, obj::ay, static_cast<uint16_t>(-16));
    obj_set_w(o, obj::type, obj_w(o, obj::type) == kSpinnerE ? kJitterE : kJitterF);
}

void spinner_live(uint32_t o) {
    effect_run(o, obj_move_dir_xy);
    if (obj_b(o, kTurnWait) != 0) {
        obj_set_b(o, kTurnWait, obj_b(o, kTurnWait) - 1u);
    } else {
        obj_set_b(o, kTurnWait, 2);
        obj_set_b(o, obj::direction, (obj_b(o, obj::direction) - 1u) & 31u);
        if (obj_b(o, kTurnsLeft) == 0) return spinner_change(o);
        obj_set_b(o, kTurnsLeft, obj_b(o, kTurnsLeft) - 1u);
    }
    effect_draw(o);
}

}  // namespace

void spawn_e_type8() { spawn_jitter(obj_alloc_e, kJitterE); }
void spawn_f_type160() { spawn_jitter(obj_alloc_f, kJitterF); }

void spawn_e_type32() {
    if (take_e_else_f(kHitSparkE, kHitSparkF)) hit_spark_fields();
}
void spawn_f_type44() {
    if (!effect_take_slot(obj_alloc_f, kHitSparkF)) return;
    obj_set_b(M68kRegs.A1, kInListF, 1);
    hit_spark_fields();
}

void spawn_e_type40() {
    const uint32_t from = M68kRegs.A0;
    if (!take_e_else_f(kSpinnerE, kSpinnerF)) return;
    const uint32_t o = M68kRegs.A1;
    effect_place(o, obj_w(from, obj::x_pixel), obj_w(from, obj::y_pixel), obj_w(from, obj::z_pixel));
    obj_set_b(o, obj::direction, m68k_low_b(M68kRegs.D0));
    obj_set_b(o, kParameter, obj_b(from, kParameter));
}

void jitter_update() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: {
        obj_set_b(o, obj::routine, 2);
        const uint16_t half = static_cast<uint16_t>(obj_w(o, kMask) + 1u) >> 1;
        obj_set_w(o, kCentreX, obj_w(o, obj::x_pixel) - half);
        obj_set_w(o, kCentreY, obj_w(o, obj::y_pixel) - half);
        obj_set_b(o, obj::draw_flags, 2);
        effect_anim_set(o, effect_anim_table(kAnimParticle), obj_b(o, kParameter) != 0 ? 8 : 0);
        jitter_live(o);
        break;
    }
    case 2: jitter_live(o); break;
    default: free_jitter(o); break;
    }
}

void hit_spark_update() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        // A variant past 3 (a damaged parameter) is its low two bits.
        effect_anim_set(o, effect_anim_table(kAnimHitSpark), kHitSparkSequences[obj_b(o, kParameter) & 3]);
        break;
    case 2:
        if (effect_anim_step(o)) return free_by_list_byte(o);
        M68kRegs.A0 = o;
        draw_list0_add();
        break;
    default: free_by_list_byte(o); break;
    }
}

void spinner_update() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        effect_motion_a(o, kSpinnerMotion);
        obj_set_b(o, kTurnWait, 4);
        obj_set_b(o, kTurnsLeft, 8);
        effect_anim_set(o, effect_anim_table(kAnimSpinner), obj_b(o, kParameter));
        spinner_live(o);
        break;
    case 2: spinner_live(o); break;
    case 4: spinner_change(o); break;
    default: free_by_list_byte(o); break;
    }
}

}  // namespace tallowmere
