// The contents of the three object type tables: the types whose entries
// follow one of the common patterns, then the others entry by entry.
#include <initializer_list>

#include "games/morevant/program/bursts/burst_puffs.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/type_dispatch.h"
#include "games/morevant/program/objects/type_routines.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

// What an entry of a pattern holds.
enum Kind : uint8_t { kNone, kEmpty, kOwn, kDel, kFree, kExpl, kPop, kScore, kBurst, kTick };

// Separate from the array of the same name in type_dispatch.cpp, since both have internal linkage.
// build_type_tables points it at that array before anything here writes.
TypeEntry (*g_tables)[kTypeEntries] = nullptr;

// Roles count from 1, so the start table is row 0. Neither role nor type is range-checked.
TypeEntry& at(TypeRole role, int type) { return g_tables[role - kRoleStart][type]; }

// kEmpty and kNone both start nothing, but kNone reaches the trace hook while xr_return is passed
// over silently. Only kOwn uses type and role, and it can also yield null.
TranslatedRoutine routine_of(Kind kind, int type, TypeRole role) {
    switch (kind) {
        case kEmpty: return xr_return;
        case kOwn: return own_type_routine(type, role);
        case kDel: return xr_obj_delete_and_exit;
        case kFree: return xr_obj_free_and_exit;
        case kExpl: return xr_obj_explode_and_delete;
        case kPop: return xr_obj_pop_and_delete;
        case kScore: return xr_obj_award_score;
        case kBurst: return xr_obj_burst_then_award;
        case kTick: return xr_obj_tick_timer;
        case kNone:
        default: return nullptr;
    }
}

// Replaces all three entries whole, resetting A and X to "keep" and the follow-up routine to null.
// For a given type it must therefore run before set, shared or a direct write through at, or it
// would wipe them.
void pattern(Kind start, Kind dying, Kind frame, std::initializer_list<int> types) {
    for (int t : types) {
        at(kRoleStart, t) = {routine_of(start, t, kRoleStart)};
        at(kRoleDying, t) = {routine_of(dying, t, kRoleDying)};
        at(kRoleFrame, t) = {routine_of(frame, t, kRoleFrame)};
    }
}

// One entry: the routine of `kind` for (type, role), or another type's own
// routine in a role (`of_type`, `of_role`), with its A and X.
void set(TypeRole role, int type, Kind kind, int16_t a = kKeepRegister, int16_t x = kKeepRegister) {
    // Overwrites one role's entry completely, including any follow-up routine it had.
    at(role, type) = {routine_of(kind, type, role), a, x};
}
// Looks up the routine itself and does not copy the other type's entry, so an A value that type
// uses must be given again here.
void shared(TypeRole role, int type, int of_type, TypeRole of_role, int16_t a = kKeepRegister) {
    at(role, type) = {own_type_routine(of_type, of_role), a};
}

void common_patterns() {
    pattern(kOwn, kEmpty, kEmpty, {26,  27,  28,  29,  31,  32,  33,  34,  39,  54,  55,  57,  60,  68,  70,  80,  82,  83,
                                    84,  95,  101, 106, 124, 127, 130, 132, 149, 150, 153, 154, 156, 158, 166, 186, 196, 197});
    pattern(kOwn, kEmpty, kOwn, {17,  20,  21,  22,  24,  25,  53,  62,  65,  66,  67,  88,  91,  115,
                                  125, 126, 131, 141, 144, 145, 157, 160, 163, 170, 173, 180, 181, 182});
    pattern(kOwn, kOwn, kOwn, {0,  7,  41,  47,  58,  63,  75,  81,  89,  96,  98,  104, 109,
                                114, 133, 140, 142, 147, 148, 168, 177, 184, 185, 187, 194});
    pattern(kOwn, kDel, kOwn, {36, 90, 97, 103, 116, 139, 171, 172, 174, 189, 190, 191, 195});
    // The guardian's chain and wave end through their own deaths, which count them off.
    pattern(kOwn, kOwn, kOwn, {169, 188});
    pattern(kOwn, kDel, kEmpty, {77, 78, 111, 112, 113, 121, 129, 159});
    pattern(kOwn, kOwn, kEmpty, {1, 4, 30, 117, 164});
    pattern(kOwn, kDel, kDel, {71, 72, 73});
    // Without a start routine the pass takes the trace hook and starts no task for these types;
    // their other two roles are silent.
    pattern(kNone, kEmpty, kEmpty, {38, 45, 46, 49, 50, 51, 52, 93, 143});
    pattern(kNone, kEmpty, kNone, {40, 44});
    pattern(kNone, kDel, kEmpty, {76});
    pattern(kNone, kNone, kNone, {146});
    pattern(kOwn, kNone, kOwn, {178});
    pattern(kOwn, kEmpty, kNone, {183});
    pattern(kEmpty, kEmpty, kEmpty, {37});
}

// Each statement lays down a pattern and then adjusts single roles; the comma operator keeps that
// order and lets one loop body hold both. Every kNone in this function is a placeholder that the
// same type's next calls or writes fill.
void other_types() {
    // The shots' shared dying routine (type 1's).
    for (int t : {2, 3, 5, 9}) pattern(kOwn, kNone, kEmpty, {t}), shared(kRoleDying, t, 1, kRoleDying);
    for (int t : {6, 11, 12, 13, 14, 42}) pattern(kOwn, kNone, kOwn, {t}), shared(kRoleDying, t, 1, kRoleDying);
    pattern(kOwn, kOwn, kNone, {8}), shared(kRoleFrame, 8, 7, kRoleFrame);
    pattern(kNone, kNone, kEmpty, {10}), shared(kRoleStart, 10, 9, kRoleStart), shared(kRoleDying, 10, 1, kRoleDying);
    pattern(kOwn, kOwn, kOwn, {15}), set(kRoleStart, 15, kOwn, kTypeCode);
    // A = 2 x type tells the shared start routine which type it serves: 30 for type 15, 32 for
    // type 16.
    shared(kRoleStart, 16, 15, kRoleStart, kTypeCode);
    shared(kRoleDying, 16, 15, kRoleDying);
    shared(kRoleFrame, 16, 15, kRoleFrame);
    pattern(kOwn, kFree, kEmpty, {18});
    // One routine serves two roles and A tells them apart: 0 for the start, 2 for the frame.
    pattern(kOwn, kEmpty, kNone, {19}), set(kRoleStart, 19, kOwn, 0), shared(kRoleFrame, 19, 19, kRoleStart, 2);
    pattern(kOwn, kEmpty, kOwn, {23}), set(kRoleFrame, 23, kOwn, kTypeCode);
    pattern(kOwn, kEmpty, kOwn, {35}), set(kRoleStart, 35, kOwn, kTypeCode);
    pattern(kOwn, kNone, kNone, {43}), shared(kRoleDying, 43, 1, kRoleDying), shared(kRoleFrame, 43, 42, kRoleFrame);
    for (int t : {48, 56, 69, 79, 110, 134, 151, 176}) pattern(kOwn, kExpl, kOwn, {t}), set(kRoleDying, t, kExpl, 0);
    pattern(kOwn, kScore, kEmpty, {59});
    // The start routine also handles dying, with A = 1, while the frame routine has its own entry
    // and gets A = 122.
    pattern(kOwn, kNone, kOwn, {61}), set(kRoleStart, 61, kOwn, 0), shared(kRoleDying, 61, 61, kRoleStart, 1),
        set(kRoleFrame, 61, kOwn, kTypeCode);
    pattern(kOwn, kBurst, kOwn, {64});
    for (int t : {74, 92, 105}) pattern(kOwn, kDel, kOwn, {t}), set(kRoleFrame, t, kOwn, kTypeCode);
    for (int t : {85, 119, 128, 161, 162, 167, 193})
        pattern(kOwn, kNone, kOwn, {t}), set(kRoleStart, t, kOwn, 0), shared(kRoleDying, t, t, kRoleStart, 1);
    // Type 86's start runs type 87's with A = 0 when it returns.
    pattern(kOwn, kOwn, kOwn, {86});
    // The follow-up runs only if type 86's own start returns. The dispatcher puts D back before
    // it, so both work on the same object.
    at(kRoleStart, 86) = {own_type_routine(86, kRoleStart), kTypeCode, kKeepRegister,
                          own_type_routine(87, kRoleStart), 0};
    pattern(kOwn, kNone, kOwn, {87}), set(kRoleStart, 87, kOwn, 0), shared(kRoleDying, 87, 87, kRoleStart, 1);
    for (int t : {94, 120, 136}) pattern(kOwn, kOwn, kOwn, {t}), set(kRoleFrame, t, kOwn, kTypeCode);
    // The numbering differs from types 19 and 138: here 2 means dying and 1 means frame, so the
    // values cannot be carried over from one group to another.
    for (int t : {99, 102, 165})
        pattern(kOwn, kNone, kNone, {t}), set(kRoleStart, t, kOwn, 0), shared(kRoleDying, t, t, kRoleStart, 2),
            shared(kRoleFrame, t, t, kRoleStart, 1);
    pattern(kOwn, kPop, kOwn, {100}), set(kRoleFrame, 100, kOwn, kTypeCode);
    pattern(kOwn, kScore, kOwn, {107, 108});
    pattern(kOwn, kOwn, kOwn, {118}), set(kRoleDying, 118, kOwn, 1);
    pattern(kOwn, kOwn, kOwn, {122}), set(kRoleStart, 122, kOwn, kTypeCode);
    pattern(kOwn, kNone, kNone, {123}), shared(kRoleDying, 123, 63, kRoleDying), shared(kRoleFrame, 123, 63, kRoleFrame);
    pattern(kOwn, kEmpty, kEmpty, {135}), set(kRoleStart, 135, kOwn, kTypeCode);
    // From type 128 up the code no longer fits a byte: 2 x 137 = 274 ($0112), so a routine reading
    // only A's low byte would see $12.
    pattern(kOwn, kOwn, kOwn, {137}), set(kRoleDying, 137, kOwn, kTypeCode);
    // Type 138's dying is its start with A = 1, then the delete when it returns.
    pattern(kOwn, kNone, kNone, {138}), set(kRoleStart, 138, kOwn, 0), shared(kRoleFrame, 138, 138, kRoleStart, 2);
    // Written directly because neither set nor shared can give a follow-up routine. The delete is
    // called with A as the first routine left it.
    at(kRoleDying, 138) = {own_type_routine(138, kRoleStart), 1, kKeepRegister, xr_obj_delete_and_exit};
    pattern(kOwn, kScore, kOwn, {152}), set(kRoleFrame, 152, kOwn, kTypeCode);
    // A is 310 and X is fixed at 0, whatever the pass had in it.
    pattern(kOwn, kOwn, kOwn, {155}), set(kRoleFrame, 155, kOwn, kTypeCode, 0);
    // Type 175 borrows from two types, its start from 142 and its frame from 141, and has no
    // routine of its own.
    pattern(kNone, kEmpty, kNone, {175}), shared(kRoleStart, 175, 142, kRoleStart),
        shared(kRoleFrame, 175, 141, kRoleFrame);
    pattern(kOwn, kEmpty, kTick, {179});
    pattern(kOwn, kEmpty, kEmpty, {192}), set(kRoleStart, 192, kOwn, kTypeCode, 0);
}

}  // namespace

// The pointer must be set first, since both fillers write through it. The caller has already reset
// the entries, so a type named in neither filler keeps null routines and takes the trace hook. If
// a type is listed twice, the later write wins.
void build_type_tables(TypeEntry (*tables)[kTypeEntries]) {
    g_tables = tables;
    common_patterns();
    other_types();
}

}  // namespace morevant
