// Animation start and step.
#include "games/tallowmere/program/objects/animation.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_helpers.h"
#include "games/tallowmere/program/objects/anim_calls.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "shell/platform/debug_print.h"

namespace tallowmere {

namespace {

// Animation runs in two calls on the object in A0: obj_anim_set points it at a sequence and shows
// the first frame, and obj_anim_step then counts the frame down, one tick a call. When the count
// reaches 0, the control code saved from the record decides where A4 goes next, and load_record
// takes up the record there.
constexpr uint8_t kControlNext = 0x00;
constexpr uint8_t kControlCall = 0xFD;
constexpr uint8_t kControlEnd = 0xFE;

void take_descriptor(uint32_t o, uint32_t descriptor) {
    obj_set_l(o, obj::frame, descriptor);
    obj_set_b(o, obj::frame_attr, descriptor != 0 ? m68k_read_b(descriptor) : 0);
    obj_set_w(o, obj::hitbox, descriptor != 0 ? m68k_read_w(descriptor + 4) : 0);
}

// Loads the record at `record` into the object.
void load_record(uint32_t o, uint32_t record) {
    take_descriptor(o, m68k_read_l(record));
    obj_set_b(o, obj::anim_timer, m68k_read_b(record + 4));
    obj_set_b(o, obj::anim_control, m68k_read_b(record + 5));
    obj_set_w(o, obj::anim_signal, m68k_read_w(record + 6));
    // Points past the 8 bytes just read: at the next record for code 0, or at the 4-byte operand
    // of a call or jump.
    obj_set_l(o, obj::anim_pos, record + 8);
    M68kRegs.C = 0;
}

}  // namespace

void obj_anim_set() {
    const uint32_t o = M68kRegs.A0;
    // D0 is a signed byte counting 8-byte records: 2 starts at A4 + 16, 0xFF at A4 - 8.
    const uint32_t record =
        M68kRegs.A4 + static_cast<uint32_t>(m68k_sext_b(static_cast<uint32_t>(M68kRegs.D0)) * 8);
    obj_set_l(o, obj::anim_pos, record);
    obj_set_w(o, obj::anim_signal, m68k_read_w(record + 6));
    M68kRegs.A4 = m68k_read_l(record);
    take_descriptor(o, M68kRegs.A4);
    // The next step re-reads this record and starts its ticks.
    obj_set_b(o, obj::anim_control, 0);
    obj_set_b(o, obj::anim_timer, 1);
}

void obj_anim_step() {
    const uint32_t o = M68kRegs.A0;
    const uint8_t ticks = obj_b(o, obj::anim_timer);
    const uint8_t left = static_cast<uint8_t>(ticks - 1);
    obj_set_b(o, obj::anim_timer, left);
    if (left != 0) {
        M68kRegs.C = ticks == 0 ? -1 : 0;
        M68kRegs.result = m68k_sext_b(left);
        M68kRegs.V = 0;
        return;
    }
    M68kRegs.A4 = obj_l(o, obj::anim_pos);
    const uint8_t control = obj_b(o, obj::anim_control);
    if (control == kControlCall) {
        // The routine by its id: data never hands over an address to call.
        const uint32_t id = m68k_read_l(M68kRegs.A4);
        M68kRegs.A1 = id;
        M68kRegs.A4 += 4;
        const M68kRoutine routine = anim_call_routine(id);
        if (routine != nullptr) {
            M68kRegs.A0 = o;
            routine();
            // The routine may change A0, so it is put back. A4 stays as the routine left it, and
            // load_record overwrites the frame, timer and control code from there.
            M68kRegs.A0 = o;
        } else {
            debug_printf("animation of object %08X: call id %u has no routine\n", o, id);
        }
    } else if (control == kControlEnd) {
        // Nothing is loaded at the end, so the last frame stays in the object.
        m68k_set_ccr(1);
        return;
    } else if (control != kControlNext) {
        M68kRegs.A4 = m68k_read_l(M68kRegs.A4);
    }
    load_record(o, M68kRegs.A4);
}

}  // namespace tallowmere
