// The runners of lists A to G: one form over each list's slots and table.
#include "games/tallowmere/program/lists/object_lists.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

// Tests the type before indexing, so the table is read only in range. With list B's 11 entries,
// type 40 takes entry 10, type 44 fails the range test and type 6 fails the multiple-of-4 test.
M68kRoutine type_handler(ObjectList list, uint16_t type) {
    const ObjectListInfo& info = object_list(list);
    if (type % 4 != 0 || type / 4u >= info.entries) return info.unhandled;
    return info.handlers[type / 4u];
}

namespace {

void list_run(ObjectList list) {
    const ObjectListInfo& info = object_list(list);
    M68kRegs.A0 = a5_address(info.first_slot);
    // With 32 slots D7 counts 31 down to 0. The body runs before the first count, so a list needs
    // at least one slot.
    M68kRegs.D7 = info.slots - 1;
    do {
        const uint32_t slot = M68kRegs.A0;
        if (obj_b(slot, obj::active) != 0) {
            const uint16_t type = obj_w(slot, obj::type);
            M68kRegs.D0 = type;
            const M68kRoutine handler = type_handler(list, type);
            M68kRegs.A1 = m68k_routine_address(handler);
            handler();
        }
        // Steps from the register, not from `slot`: a handler that leaves A0 changed shifts the
        // rest of the pass.
        M68kRegs.A0 += kObjectBytes;
    } while (m68k_dbra(M68kRegs.D7));
}

}  // namespace

void objects_run() { list_run(ObjectList::a); }
void objects_run_b() { list_run(ObjectList::b); }
void objects_run_c() { list_run(ObjectList::c); }
void objects_run_d() { list_run(ObjectList::d); }
void objects_run_e() { list_run(ObjectList::e); }
void objects_f_run() { list_run(ObjectList::f); }
void objects_run_g() { list_run(ObjectList::g); }

}  // namespace tallowmere
