#include "games/morevant/program/enemies/enemy_types.h"

#include "games/morevant/program/enemies/enemy_shots.h"
#include "games/morevant/program/enemies/flyers/edge_flyers.h"
#include "games/morevant/program/enemies/flyers/flapping_flyers.h"
#include "games/morevant/program/enemies/flyers/hovering_raider.h"
#include "games/morevant/program/enemies/flyers/orbiting_hazard.h"
#include "games/morevant/program/enemies/flyers/popup_diver.h"
#include "games/morevant/program/enemies/flyers/segmented_flyer.h"
#include "games/morevant/program/enemies/flyers/swarm.h"
#include "games/morevant/program/enemies/flyers/swooper.h"
#include "games/morevant/program/enemies/flyers/swooping_flyer.h"
#include "games/morevant/program/enemies/ground/ambush_hopper.h"
#include "games/morevant/program/enemies/ground/ambusher.h"
#include "games/morevant/program/enemies/ground/emerging_walker.h"
#include "games/morevant/program/enemies/ground/hopper.h"
#include "games/morevant/program/enemies/ground/hopping_shooter.h"
#include "games/morevant/program/enemies/ground/leaping_walker.h"
#include "games/morevant/program/enemies/ground/patrol_gunner.h"
#include "games/morevant/program/enemies/ground/proximity_stager.h"
#include "games/morevant/program/enemies/ground/surface_lurker.h"
#include "games/morevant/program/enemies/stationary/block_formations.h"
#include "games/morevant/program/enemies/stationary/dropper.h"
#include "games/morevant/program/enemies/stationary/lobber.h"
#include "games/morevant/program/enemies/stationary/popup_shooters.h"
#include "games/morevant/program/enemies/stationary/sentry.h"
#include "games/morevant/program/enemies/stationary/swaying_chain.h"
#include "games/morevant/program/enemies/stationary/thrown_shot.h"

namespace morevant {

TranslatedRoutine enemy_type_routine(int type, TypeRole role) {
    switch (type) {
        // The dying entry of type 61 is its start with A = 1 (the tables' own).
        case kSegmentedFlyerType: return by_role(role, xr_flyer_entry, xr_flyer_entry, xr_flyer_frame);
        case kFormationType: return by_role(role, xr_formation_entry, xr_formation_end, xr_formation_frame);
        case kHopShooterType: return by_role(role, xr_hop_shooter_entry, xr_hop_shooter_end, xr_hop_shooter_frame);
        // Type 48's dying entry is the tables' shared vanish.
        case kHopShotType: return by_role(role, xr_hop_shot_entry, nullptr, xr_hop_shot_frame);
        case kFlapperType: return by_role(role, xr_flapper_entry, xr_flapper_end, xr_flapper_frame);
        case kDiverType: return by_role(role, xr_diver_entry, xr_diver_end, xr_diver_frame);
        case kOrbiterType: return by_role(role, xr_orbiter_entry, nullptr, xr_orbiter_frame);
        case kWalkerType: return by_role(role, xr_walker_entry, xr_walker_end, xr_walker_frame);
        case kPopupType: return by_role(role, xr_popup_entry, xr_popup_hit, xr_popup_frame);
        case kPelletType: return by_role(role, xr_pellet_entry, nullptr, xr_pellet_frame);
        case kSwarmFlyerType: return by_role(role, xr_swarm_flyer_run, nullptr, nullptr);
        case kSwooperType: return by_role(role, xr_swooper_run, xr_swooper_destroyed, xr_swooper_frame);
        // The dying entry of type 85 is its start with A = 1 (the tables' own).
        case kLurkerType: return by_role(role, xr_lurker_run, xr_lurker_run, xr_lurker_frame);
        // Type 100's dying entry is the tables' destruction sequence.
        case kLurkerShotType: return by_role(role, xr_lurker_shot_run, nullptr, xr_lurker_shot_frame);
        case kEdgeSpawnerType: return by_role(role, xr_edge_spawner_run, nullptr, nullptr);
        case kEdgeFlyerType: return by_role(role, xr_edge_flyer_run, xr_edge_flyer_destroyed, xr_edge_flyer_frame);
        case kAmbushHopperType: return by_role(role, xr_hopper_entry, xr_hopper_end, xr_hopper_frame);
        case kLobberType: return by_role(role, xr_lobber_entry, nullptr, xr_lobber_frame);
        case kChainSpawnerType: return by_role(role, xr_obj_sway_chain_spawner_start, nullptr, nullptr);
        case kChainHeadType:
            return by_role(role, xr_obj_sway_chain_head_start, xr_obj_sway_chain_head_death, xr_obj_sway_chain_head_hook);
        case kChainLinkType:
            return by_role(role, xr_obj_sway_chain_link_start, xr_obj_sway_chain_link_death, xr_obj_sway_chain_link_hook);
        // Type 0x4F's dying entry is the tables' shared explosion.
        case kThrownShotType: return by_role(role, xr_obj_thrown_shot_start, nullptr, xr_obj_thrown_shot_hook);
        case kAimedShotType: return by_role(role, xr_obj_aimed_shot_start, xr_obj_shot_death_clear, xr_obj_aimed_shot_hook);
        case kOrbitShotType: return by_role(role, xr_obj_orbit_shot_start, xr_obj_orbit_shot_death, xr_obj_orbit_shot_hook);
        // The dying entries of 0x97 and 0xB0 are the tables' shared explosion.
        case kLevelShotType: return by_role(role, xr_obj_horizontal_shot_start, nullptr, xr_obj_horizontal_shot_hook);
        case kHeadShotType: return by_role(role, xr_obj_head_shot_start, nullptr, xr_obj_head_shot_hook);
        // The dying entry of type 0x80 is its start with A = 1 (the tables' own).
        case kGunnerType: return by_role(role, xr_obj_gunner_entry, xr_obj_gunner_entry, xr_obj_gunner_hook);
        // Type 0x86's dying entry is the tables' shared explosion.
        case kGunnerShotType: return by_role(role, xr_obj_gunner_shot_start, nullptr, xr_obj_gunner_shot_hook);
        case kDropperType: return by_role(role, xr_obj_dropper_start, nullptr, nullptr);
        case kDropType: return by_role(role, xr_obj_drop_start, nullptr, xr_obj_drop_hook);
        // The dying entries of 0x6B and 0x6C are the tables' award of the score.
        case kAmbusherType: return by_role(role, xr_obj_ambusher_start, nullptr, xr_obj_ambusher_hook);
        case kAmbusherShotType: return by_role(role, xr_obj_ambusher_shot_start, nullptr, xr_obj_ambusher_shot_hook);
        case kStagerType: return by_role(role, xr_obj_stager_start, xr_obj_stager_death, xr_obj_stager_hook);
        // The dying entry of type 0xA7 is its start with A = 1 (the tables' own).
        case kLeaperType: return by_role(role, xr_obj_leaper_entry, xr_obj_leaper_entry, xr_obj_leaper_hook);
        case kHopperType: return by_role(role, xr_obj_hopper_start, xr_obj_hopper_death, xr_obj_hopper_hook);
        case kSwoopingFlyerType: return by_role(role, xr_obj_swooper_start, xr_obj_swooper_death, xr_obj_swooper_hook);
        // One routine serves the three entries of type 0x8A (the tables pass
        // A = 0, 1 or 2; the dying entry deletes the raider when it returns).
        case kRaiderType: return role == kRoleStart ? xr_obj_raider_entry : nullptr;
        case kSentryType: return by_role(role, xr_sentry_entry, xr_sentry_destroyed, xr_sentry_frame);
        default: return nullptr;
    }
}

}  // namespace morevant
