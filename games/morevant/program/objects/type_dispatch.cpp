#include "games/morevant/program/objects/type_dispatch.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"

namespace morevant {

namespace {

TypeEntry g_tables[3][kTypeEntries];
bool g_built = false;

// The entry of a code, or null past the tables.
const TypeEntry* entry_of(TypeRole role, uint32_t code) {
    const uint32_t position = (code & 0xFFFF) / 2;
    return position < kTypeEntries ? &type_table(role)[position] : nullptr;
}

void set_register(uint16_t* r, int16_t value, uint32_t code) {
    if (value == kTypeCode)
        *r = static_cast<uint16_t>(code);
    else if (value >= 0)
        *r = static_cast<uint16_t>(value);
}

void dispatch(TypeRole role, uint32_t code) {
    const TypeEntry* e = entry_of(role, code);
    if (e == nullptr || e->routine == nullptr) {
        port_noop_hook(role, 0, static_cast<int32_t>(code & 0xFFFF), 0);
        return;
    }
    const uint16_t d = *reg_d;
    set_register(reg_a.w, e->a, code);
    set_register(reg_x.w, e->x, code);
    e->routine();
    if (e->then != nullptr) {
        *reg_d = d;
        set_register(reg_a.w, e->then_a, code);
        e->then();
    }
    *reg_d = d;
}

// The routine the pass runs for a role: the dispatcher on the type of the
// object at D; null (after the trace hook where the entry has none) for an
// entry that would only return.
template <TypeRole kRole>
void dispatch_current() {
    dispatch(kRole, 2u * obj::f(obj::kType));
}

template <TypeRole kRole>
TranslatedRoutine routine_for(uint8_t type) {
    const TypeEntry* e = entry_of(kRole, 2u * type);
    if (e == nullptr || e->routine == nullptr) {
        port_noop_hook(kRole, 0, 2 * type, 0);
        return nullptr;
    }
    if (e->routine == xr_return && e->then == nullptr) return nullptr;
    return dispatch_current<kRole>;
}

}  // namespace

// The tables' contents: type_tables.cpp.
void build_type_tables(TypeEntry (*tables)[kTypeEntries]);

TypeEntry* type_table(TypeRole role) {
    if (!g_built) type_tables_reset();
    return g_tables[role - kRoleStart];
}

void type_tables_reset() {
    g_built = true;
    for (auto& table : g_tables)
        for (TypeEntry& e : table) e = TypeEntry{};
    build_type_tables(g_tables);
}

void xr_obj_dispatch_start(uint32_t code) { dispatch(kRoleStart, code); }
void xr_obj_dispatch_dying(uint32_t code) { dispatch(kRoleDying, code); }
void xr_obj_dispatch_frame(uint32_t code) { dispatch(kRoleFrame, code); }

TranslatedRoutine object_start_routine(uint8_t type) { return routine_for<kRoleStart>(type); }
TranslatedRoutine object_end_routine(uint8_t type) { return routine_for<kRoleDying>(type); }
TranslatedRoutine object_frame_routine(uint8_t type) { return routine_for<kRoleFrame>(type); }

}  // namespace morevant
