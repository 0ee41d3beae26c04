/*
 * Maps a shot type and a role to the routine that plays it. shot_type_routine() gets the type's
 * row of three from routines_of() and returns one of them, keeping no state. The named type
 * constants must differ from each other and from 1 to 16, or the switch will not compile.
 */
#include "games/morevant/program/shots/shot_types.h"

#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/shots/bombs_and_fires.h"
#include "games/morevant/program/shots/chain_shot.h"
#include "games/morevant/program/shots/orbiting_shots.h"
#include "games/morevant/program/shots/returning_shots.h"
#include "games/morevant/program/shots/rolling_shots.h"
#include "games/morevant/program/shots/staged_shot.h"
#include "games/morevant/program/shots/straight_shots.h"

namespace morevant {

namespace {

// A null member means the type has no routine for that role, so a caller has to expect null.
struct Routines {
    TranslatedRoutine start, dying, frame;
};

Routines routines_of(int type) {
    switch (type) {
        case 1: return {xr_shot_plain_entry, xr_obj_end_by_hit_code, nullptr};
        case 2: return {xr_shot_trail_entry, xr_obj_end_by_hit_code, nullptr};
        case 3: return {xr_shot_counted_entry, xr_obj_end_by_hit_code, nullptr};
        // Retracting is the dying routine here, so the chain is pulled in before the slot is
        // freed.
        case 4: return {xr_chain_shot_entry, xr_chain_shot_retract, nullptr};
        case 5: return {xr_shot_spread_entry, xr_obj_end_by_hit_code, nullptr};
        case 6: return {xr_shot_homing_entry, xr_obj_end_by_hit_code, xr_shot_homing_frame};
        case 7: return {xr_shot_roll_entry_a, xr_shot_roll_end_a, xr_pf_wall_check_and_tick};
        case 8: return {xr_shot_roll_entry_b, xr_shot_roll_end_b, xr_pf_wall_check_and_tick};
        case 9:
        // One entry serves both bombs; it reads the type from the slot to choose the script and
        // the fire.
        case 10: return {xr_bomb_entry, xr_obj_end_by_hit_code, nullptr};
        case 11: return {xr_shot_orbit_entry, xr_obj_end_by_hit_code, xr_pf_wall_check};
        case 12: return {xr_shot_spin_entry, xr_obj_end_by_hit_code, xr_shot_spin_frame};
        case 13: return {xr_shot_return_entry_a, xr_obj_end_by_hit_code, xr_pf_none};
        case 14: return {xr_shot_return_entry_b, xr_obj_end_by_hit_code, xr_pf_tick};
        case 15:
        case 16: return {xr_shot_staged_entry, xr_shot_staged_end, xr_shot_staged_frame};
        case kTrailPuffType: return {xr_trail_puff_entry, nullptr, xr_trail_puff_frame};
        // No dying routine: the spark's own entry frees the slot after 24 frames.
        case kChainSparkType: return {xr_chain_spark_entry, nullptr, nullptr};
        case kSatelliteType: return {xr_satellite_entry, nullptr, xr_pf_move_x_and_tick};
        case kFireType: return {xr_fire_entry_a, xr_obj_end_by_hit_code, xr_fire_frame};
        case kLongFireType: return {xr_fire_entry_b, xr_obj_end_by_hit_code, xr_fire_frame};
        // An unlisted type gets three nulls, whatever role is asked for.
        default: return {};
    }
}

}  // namespace

TranslatedRoutine shot_type_routine(int type, TypeRole role) {
    const Routines r = routines_of(type);
    return role == kRoleStart ? r.start : role == kRoleDying ? r.dying : r.frame;
}

}  // namespace morevant
