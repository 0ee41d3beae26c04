#include "games/morevant/program/shots/shot_types.h"

#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/shots/straight_shots.h"

namespace morevant {

namespace {

struct Routines {
    TranslatedRoutine start, dying, frame;
};

Routines routines_of(int type) {
    switch (type) {
        case 1: return {xr_shot_plain_entry, xr_obj_end_by_hit_code, nullptr};
        case 2: return {xr_shot_trail_entry, xr_obj_end_by_hit_code, nullptr};
        case 3: return {xr_shot_counted_entry, xr_obj_end_by_hit_code, nullptr};
        case 5: return {xr_shot_spread_entry, xr_obj_end_by_hit_code, nullptr};
        case 6: return {xr_shot_homing_entry, xr_obj_end_by_hit_code, xr_shot_homing_frame};
        case kTrailPuffType: return {xr_trail_puff_entry, nullptr, xr_trail_puff_frame};
        default: return {};
    }
}

}  // namespace

TranslatedRoutine shot_type_routine(int type, TypeRole role) {
    const Routines r = routines_of(type);
    return role == kRoleStart ? r.start : role == kRoleDying ? r.dying : r.frame;
}

}  // namespace morevant
