/*
 * Maps each burst or explosion type to the routine that starts it. Three of these routines never
 * return, while the blast cluster's start does return when its parameter is 10 or more.
 */
#include "games/morevant/program/bursts/burst_types.h"

#include "games/morevant/program/bursts/burst_puffs.h"
#include "games/morevant/program/bursts/explosion_burst.h"
#include "games/morevant/program/bursts/explosion_clusters.h"

namespace morevant {

TranslatedRoutine burst_type_routine(int type, TypeRole role) {
    if (role != kRoleStart) return nullptr;
    switch (type) {
        case kBurstPuffType: return xr_burst_entry;
        case kExplosionBurstType: return xr_explosion_burst_entry;
        case kExplosionPuffType: return xr_explosion_puff_entry;
        case kBlastClusterType: return xr_obj_blast_cluster_start;
        default: return nullptr;
    }
}

}  // namespace morevant
