#include "games/morevant/tests/support/type_stand_ins.h"

#include <array>
#include <string>
#include <utility>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/support/routine_log.h"

namespace morevant {

namespace {

const char* const kRoleNames[3] = {"start", "dying", "frame"};

uint8_t obj_type_of(int k) { return k >= 0 ? object_slot(k)[kObjType] : 0; }

void note(int type, TypeRole role) {
    if (!routine_log_kept()) return;
    // The index needs the roles numbered consecutively from kRoleStart in the order of kRoleNames;
    // type 5 dying gives "type 5 dying".
    const std::string entry = "type " + std::to_string(type) + " " + kRoleNames[role - kRoleStart];
    routine_note(entry.c_str());
}

constexpr uint8_t kStageStartDisplay = 0x54;

[[noreturn]] void end_object() {
    const int k = object_slot_of_address(*reg_d);
    // Tested before the slot ranges: in slot 1 this type would otherwise match 1-10 and take the
    // freeing exit.
    if (obj_type_of(k) == kStageStartDisplay) xr_obj_clear_and_exit();
    if (k >= 1 && k <= 10) xr_obj_free_and_exit();
    if (k >= 11 && k <= 18) xr_obj_free_counted_and_exit();
    if (k >= 19 && k <= 49) xr_obj_delete_and_exit();
    xr_obj_clear_and_exit();
}

template <int kType, TypeRole kRole>
void own_stand_in() {
    note(kType, kRole);
    if (kRole != kRoleFrame) end_object();
}

template <TypeRole kRole, int... kTypes>
constexpr auto stand_ins(std::integer_sequence<int, kTypes...>) {
    // The sequence expands from 0 upwards, so element t is type t's routine.
    return std::array<TranslatedRoutine, sizeof...(kTypes)>{own_stand_in<kTypes, kRole>...};
}

constexpr auto kTypes = std::make_integer_sequence<int, kTypeEntries>{};
const std::array<TranslatedRoutine, kTypeEntries> kStarts = stand_ins<kRoleStart>(kTypes);
const std::array<TranslatedRoutine, kTypeEntries> kDyings = stand_ins<kRoleDying>(kTypes);
const std::array<TranslatedRoutine, kTypeEntries> kFrames = stand_ins<kRoleFrame>(kTypes);

}  // namespace

TranslatedRoutine type_stand_in(int type, TypeRole role) {
    if (type < 0 || type >= kTypeEntries) return nullptr;
    const auto t = static_cast<size_t>(type);
    return role == kRoleStart ? kStarts[t] : role == kRoleDying ? kDyings[t] : kFrames[t];
}

}  // namespace morevant
