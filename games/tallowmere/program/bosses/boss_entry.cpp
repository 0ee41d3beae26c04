// The boss entry objects of list F (boss_entry.h): the light column, the twin
// column, the light piece and the boss pair.
#include "games/tallowmere/program/bosses/boss_entry.h"

#include "games/tallowmere/data/animations/parry_boss_animations.h"
#include "games/tallowmere/program/bosses/boss_kit.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/particles/particle_kit.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/stage/go_prompt.h"

namespace tallowmere {

namespace {

using namespace boss_entry;

constexpr uint16_t kSoundStart = 5, kSoundHum = 63, kSoundLanding = 69, kSoundPair = 6;
constexpr uint16_t kPairVitalityIndex = 20;
constexpr uint8_t kHolding = 2;  // sub-state of routine 2: at the floor, the boss not made yet
constexpr uint8_t kCameraSlideMode = 7;  // camera 1's mode while the stage's start slides it in

void sound(uint32_t o, uint16_t code) {
    m68k_set_low_w(M68kRegs.D0, code);
    on_object(o, sound_command_push);
}

// A list-A slot for a boss: the lower half, else the upper half; 0 when
// both are full.
uint32_t boss_slot(uint32_t o) {
    obj_alloc_a_low();
    if (!m68k_cc()) obj_alloc_a_high();
    M68kRegs.A0 = o;
    return m68k_cc() ? M68kRegs.A1 : 0;
}

// A light piece at the object's X and depth, height y; false when list F is
// full.
bool light_piece(uint32_t o, int16_t y) {
    obj_alloc_f();
    M68kRegs.A0 = o;
    if (!m68k_cc()) return false;
    const uint32_t p = M68kRegs.A1;
    obj_set_b(p, obj::active, 1);
    obj_set_w(p, obj::type, kLightPieceType);
    obj_set_w(p, obj::x_pixel, obj_w(o, obj::x_pixel));
    obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(y));
    obj_set_w(p, obj::z_pixel, obj_w(o, obj::z_pixel));
    return true;
}

// +116 counts down; true on the frames it runs out (it starts again at 4).
bool piece_due(uint32_t o) {
    const uint16_t left = static_cast<uint16_t>(obj_w(o, next_piece) - 1);
    obj_set_w(o, next_piece, left);
    if (left != 0) return false;
    obj_set_w(o, next_piece, 4);
    return true;
}

struct Column {
    int16_t dx, dz, height;
    bool counts_frames;             // the hum waits 30 frames (type 108)
    bool (*make_boss)(uint32_t o);  // true when the boss could be made
};

bool make_parry_boss(uint32_t o) {
    const uint32_t b = boss_slot(o);
    if (b == 0) return false;
    obj_set_b(b, obj::active, 1);
    obj_set_w(b, obj::type, kParryBossType);
    obj_set_w(b, obj::x_pixel, obj_w(o, obj::x_pixel));
    obj_set_w(b, obj::z_pixel, obj_w(o, obj::z_pixel));
    obj_set_w(b, obj::vz, static_cast<uint16_t>(obj_w(b, obj::vz) + 1));
    return true;
}

void twin_fields(uint32_t o, uint32_t b, uint8_t palette, uint8_t index) {
    obj_set_b(b, obj::active, 1);
    obj_set_w(b, obj::type, kTwinType);
    obj_set_w(b, obj::x_pixel, obj_w(o, obj::x_pixel));
    obj_set_w(b, obj::z_pixel, static_cast<uint16_t>(obj_w(o, obj::z_pixel) + 1));
    obj_set_l(b, obj::y, 0);
    obj_set_w(b, 72, 4);
    obj_set_b(b, obj::palette, palette);
    obj_set_b(b, 54, index);
    obj_set_b(b, 108, index);
}

// The pair is made whole or not at all: a first slot without a second goes
// back to its half and the column holds at the floor, trying again.
bool make_twins(uint32_t o) {
    const uint32_t first = boss_slot(o);
    const uint32_t second = first != 0 ? boss_slot(o) : 0;
    obj_set_l(o, first_boss, second != 0 ? first : 0);
    obj_set_l(o, second_boss, 0);
    if (second == 0) {
        if (first != 0) on_object(first, obj_free_a);
        M68kRegs.A0 = o;
        return false;
    }
    twin_fields(o, first, 30, 0);
    twin_fields(o, second, 31, 1);
    obj_set_l(o, second_boss, second);
    obj_set_l(first, 112, second);
    obj_set_l(second, 112, first);
    return true;
}

const Column kLight = {288, 96, 160, true, make_parry_boss};
const Column kTwin = {192, 120, 136, false, make_twins};

// The boss at the floor: the fade begins, or the column holds there.
void at_floor(uint32_t o, const Column& c) {
    obj_set_w(o, obj::y_pixel, 0);
    if (!c.make_boss(o)) {
        obj_set_b(o, obj::sub_state, kHolding);
        return;
    }
    obj_set_b(o, obj::sub_state, 0);
    obj_set_b(o, obj::routine, 4);
    obj_set_b(o, pieces_left, 5);
    sound(o, kSoundLanding);
}

void column_run(const Column& c) {
    const uint32_t o = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    switch (obj_b(o, obj::routine)) {
    case 0:
        // While the stage's camera slides in (mode 7, stage 4's start) the
        // column waits: standing the camera then would end the slide before
        // it shows the players, who would wait hidden for ever.
        if (a5_b(kCameraMode) == kCameraSlideMode) break;
        obj_set_b(o, obj::routine, 2);
        a5_wb(kBossFight, 1);
        a5_wb(kCameraMode, 1);
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(a5_rw(kCameraX) + c.dx));
        obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(a5_rw(kCameraY) + c.dz));
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(c.height));
        obj_set_w(o, next_piece, 1);
        obj_set_w(o, frames, 0);
        sound(o, kSoundStart);
        break;
    case 2:
        if (obj_b(o, obj::sub_state) == kHolding) {
            at_floor(o, c);
            break;
        }
        // The column drops only when its light piece could be made.
        if (piece_due(o) && light_piece(o, obj_ws(o, obj::y_pixel)))
            obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(obj_ws(o, obj::y_pixel) - 4));
        if (obj_ws(o, obj::y_pixel) < 0) {
            at_floor(o, c);
            break;
        }
        if (c.counts_frames) {
            obj_set_w(o, frames, static_cast<uint16_t>(obj_w(o, frames) + 1));
            if (obj_w(o, frames) <= 30) break;
        }
        if ((a5_rw(kModeFrames) & 7) == 0) sound(o, kSoundHum);
        break;
    case 4:
        if (piece_due(o)) {
            light_piece(o, 0);
            const uint8_t left = static_cast<uint8_t>(obj_b(o, pieces_left) - 1);
            obj_set_b(o, pieces_left, left);
            if (left == 0) obj_set_b(o, obj::routine, 6);
        }
        break;
    default:
        on_object(o, obj_free_f);
        break;
    }
    M68kRegs.A0 = o;
    M68kRegs.D7 = d7;
}

void pair_boss(uint32_t b, int16_t x, int16_t vx, uint8_t palette, uint8_t index, uint8_t flip, uint16_t vitality) {
    obj_set_b(b, obj::active, 1);
    obj_set_w(b, obj::type, kPairType);
    obj_set_w(b, obj::x_pixel, static_cast<uint16_t>(x));
    obj_set_l(b, obj::y, 0);
    obj_set_w(b, obj::z_pixel, 96);
    obj_set_w(b, obj::vx, static_cast<uint16_t>(vx));
    obj_set_b(b, obj::palette, palette);
    obj_set_b(b, 54, index);
    obj_set_b(b, obj::flip, flip);
    obj_set_w(b, obj::vitality, vitality);
}

}  // namespace

void obj_type_f108() { column_run(kLight); }
void obj_type_f48() { column_run(kTwin); }

void obj_type_f196() {
    const uint32_t o = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    switch (obj_b(o, obj::routine)) {
    case 0:
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::shadow, 3);
        obj_set_w(o, obj::vy, 768);
        obj_set_w(o, obj::ay, 0);
        anim_start(o, parry_anim_table(kLightPiece), 0);
        break;
    case 2:
        on_object(o, obj_move_y);
        if (anim_step(o)) obj_set_b(o, obj::routine, 4);
        on_object(o, draw_list3_add);
        break;
    default:
        on_object(o, obj_free_f);
        break;
    }
    M68kRegs.A0 = o;
    M68kRegs.D7 = d7;
}

void obj_type_f152() {
    const uint32_t o = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    if (obj_b(o, obj::routine) != 0) {
        on_object(o, obj_free_f);
    } else {
        a5_wb(kBossFight, 1);
        a5_wb(kCameraMode, 1);
        m68k_set_low_w(M68kRegs.D0, kPairVitalityIndex);
        on_object(o, obj_set_vitality);
        const uint16_t vitality = obj_w(o, obj::vitality);
        const uint16_t camera = a5_rw(kCameraX);
        // The pair comes whole: until list A has room for both it waits (the
        // fight's flags are set already).
        if (list_a_free_slots() >= 2) {
            const uint32_t first = boss_slot(o), second = boss_slot(o);
            obj_set_b(o, obj::routine, 2);
            pair_boss(first, static_cast<int16_t>(camera + 416), -384, 28, 0, 0, vitality);
            obj_set_l(o, first_boss, first);
            pair_boss(second, static_cast<int16_t>(camera - 32), 384, 29, 2, 32, vitality);
            obj_set_l(o, second_boss, second);
            obj_set_l(first, 108, second);
            obj_set_l(second, 108, first);
            m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(2 * vitality));
            on_object(o, vitality_bar_set);
            sound(o, kSoundPair);
        }
    }
    M68kRegs.A0 = o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
