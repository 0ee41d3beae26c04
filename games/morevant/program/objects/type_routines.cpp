// The types' own routines (type_routines.h): each subject's lookup in turn,
// then type 0, the player of ../player/.
#include "games/morevant/program/attacks/attack_types.h"
#include "games/morevant/program/bosses/boss_types.h"
#include "games/morevant/program/bursts/burst_types.h"
#include "games/morevant/program/enemies/enemy_types.h"
#include "games/morevant/program/machinery/machinery_types.h"
#include "games/morevant/program/objects/common_routines.h"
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
#include "games/morevant/program/shots/shot_types.h"
#include "games/morevant/program/stage_end/stage_end_types.h"

namespace morevant {

// Returns the first non-null answer, so the order decides when two subjects claim the same type
// and role, and a null passes the question on. The type tables call this while they are built and
// keep the pointers, so a changed answer shows only after type_tables_reset(). The seam file
// defines the same function, so a program links one of the two; a new subject's lookup has to be
// added to both to be found in either build.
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
    // Asked last, so an earlier lookup that answered for type 0 would replace the player. Any role
    // other than start and dying gets the frame routine.
    if (type == 0) return role == kRoleStart ? xr_player_start : role == kRoleDying ? xr_player_hit_sequence : xr_player_frame;
    // A table entry built from this null has no routine and takes the trace hook, just as a kNone
    // entry does.
    return nullptr;
}

}  // namespace morevant
