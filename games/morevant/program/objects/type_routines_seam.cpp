// Stand-ins for the object types' own routines until the types' files land
// (type 0 is the player of ../player/):
// each notes "type <t> start", "dying" or "frame" in the seam log; a start or
// dying stand-in then ends the object and gives its slot back to the list it
// came from (slots 1-10 the group A list, 11-18 the group B count, 19-49 the
// general list; the others to no list); a frame stand-in returns. The
// player's stage-start display (type $54 in slot 1, a slot the group A list
// holds) ends at once and clears its slot without giving it to the list.
#include <array>
#include <string>
#include <utility>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/attacks/attack_types.h"
#include "games/morevant/program/bosses/boss_types.h"
#include "games/morevant/program/bursts/burst_types.h"
#include "games/morevant/program/enemies/enemy_types.h"
#include "games/morevant/program/machinery/machinery_types.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_types.h"
#include "games/morevant/program/objects/type_routines.h"
#include "games/morevant/program/player/player_frame.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/prizes/prize_types.h"
#include "games/morevant/program/scenes/final_sequence.h"
#include "games/morevant/program/scenes/scene_actors.h"
#include "games/morevant/program/scenes/static_displays.h"
#include "games/morevant/program/screens/choice_cursor.h"
#include "games/morevant/program/seam_log.h"
#include "games/morevant/program/shots/shot_types.h"
#include "games/morevant/program/stage_end/stage_end_types.h"

namespace morevant {

namespace {

const char* const kRoleNames[3] = {"start", "dying", "frame"};

uint8_t obj_type_of(int k) { return k >= 0 ? object_slot(k)[kObjType] : 0; }

void note(int type, TypeRole role) {
    if (!seam_log_kept()) return;
    const std::string entry = "type " + std::to_string(type) + " " + kRoleNames[role - kRoleStart];
    seam_note(entry.c_str());
}

constexpr uint8_t kStageStartDisplay = 0x54;

[[noreturn]] void end_object() {
    const int k = object_slot_of_address(*reg_d);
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
    return std::array<TranslatedRoutine, sizeof...(kTypes)>{own_stand_in<kTypes, kRole>...};
}

constexpr auto kTypes = std::make_integer_sequence<int, kTypeEntries>{};
const std::array<TranslatedRoutine, kTypeEntries> kStarts = stand_ins<kRoleStart>(kTypes);
const std::array<TranslatedRoutine, kTypeEntries> kDyings = stand_ins<kRoleDying>(kTypes);
const std::array<TranslatedRoutine, kTypeEntries> kFrames = stand_ins<kRoleFrame>(kTypes);

}  // namespace

TranslatedRoutine own_type_routine(int type, TypeRole role) {
    if (type < 0 || type >= kTypeEntries) return nullptr;
    if (const TranslatedRoutine landed = placed_type_routine(type, role)) return landed;
    if (const TranslatedRoutine landed = enemy_type_routine(type, role)) return landed;
    if (const TranslatedRoutine landed = boss_type_routine(type, role)) return landed;
    if (const TranslatedRoutine landed = common_type_routine(type, role)) return landed;
    if (const TranslatedRoutine landed = shot_type_routine(type, role)) return landed;
    if (const TranslatedRoutine landed = scene_actor_routine(type, role)) return landed;
    if (const TranslatedRoutine landed = static_display_routine(type, role)) return landed;
    if (const TranslatedRoutine landed = final_sequence_routine(type, role)) return landed;
    if (const TranslatedRoutine landed = screen_type_routine(type, role)) return landed;
    if (const TranslatedRoutine landed = burst_type_routine(type, role)) return landed;
    if (const TranslatedRoutine landed = attack_type_routine(type, role)) return landed;
    if (const TranslatedRoutine landed = stage_end_type_routine(type, role)) return landed;
    if (const TranslatedRoutine landed = prize_type_routine(type, role)) return landed;
    if (const TranslatedRoutine landed = machinery_type_routine(type, role)) return landed;
    if (type == 0) return role == kRoleStart ? xr_player_start : role == kRoleDying ? xr_player_hit_sequence : xr_player_frame;
    const auto t = static_cast<size_t>(type);
    return role == kRoleStart ? kStarts[t] : role == kRoleDying ? kDyings[t] : kFrames[t];
}

}  // namespace morevant
