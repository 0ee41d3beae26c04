#include "games/morevant/program/enemies/enemy_types.h"

#include "games/morevant/program/enemies/block_formations.h"
#include "games/morevant/program/enemies/segmented_flyer.h"
#include "games/morevant/program/enemies/sentry.h"

namespace morevant {

namespace {

TranslatedRoutine by_role(TypeRole role, TranslatedRoutine start, TranslatedRoutine dying, TranslatedRoutine frame) {
    return role == kRoleStart ? start : role == kRoleDying ? dying : frame;
}

}  // namespace

TranslatedRoutine enemy_type_routine(int type, TypeRole role) {
    switch (type) {
        // The dying entry of type 61 is its start with A = 1 (the tables' own).
        case kSegmentedFlyerType: return by_role(role, xr_flyer_entry, xr_flyer_entry, xr_flyer_frame);
        case kFormationType: return by_role(role, xr_formation_entry, xr_formation_end, xr_formation_frame);
        case kSentryType: return by_role(role, xr_sentry_entry, xr_sentry_destroyed, xr_sentry_frame);
        default: return nullptr;
    }
}

}  // namespace morevant
