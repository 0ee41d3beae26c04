/*
 * Maps an object type number and a role to the routine that plays it. A switch picks the row for
 * the type and by_role picks one of its three columns: the entry, the dying routine, then the
 * per-frame handler. The entries hold an object's own run of frames, while the third column is
 * work done beside that run, so the two must agree on which of them ticks the timer or tests the
 * player. The function keeps no state and calls none of the routines it names.
 */
#include "games/morevant/program/machinery/machinery_types.h"

#include "games/morevant/program/machinery/area_marker.h"
#include "games/morevant/program/machinery/block_animator.h"
#include "games/morevant/program/machinery/carried_pieces.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/machinery/collapsing_bridge.h"
#include "games/morevant/program/machinery/contact_hazard.h"
#include "games/morevant/program/machinery/descending_platform.h"
#include "games/morevant/program/machinery/event_gate.h"
#include "games/morevant/program/machinery/layer_carrier.h"
#include "games/morevant/program/machinery/lift.h"
#include "games/morevant/program/machinery/lift_cage.h"
#include "games/morevant/program/machinery/platforms.h"
#include "games/morevant/program/machinery/raft.h"
#include "games/morevant/program/machinery/riding_lift.h"
#include "games/morevant/program/machinery/rotating_layer_objects.h"
#include "games/morevant/program/machinery/rotation_switch.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/machinery/sliding_cart.h"
#include "games/morevant/program/machinery/solid_blocks.h"
#include "games/morevant/program/machinery/stepping_block.h"
#include "games/morevant/program/objects/object_release.h"

namespace morevant {

// xr_return stands in a column where a type has nothing to do. It is still an answer, unlike the
// null of the default case, so a listed type is settled here in each role.
TranslatedRoutine machinery_type_routine(int type, TypeRole role) {
    // The labels come from the types' own headers, so two types given the same number stop the
    // build as duplicate cases.
    switch (type) {
        // Neither has a per-frame handler nor a dying entry of its own.
        case kHazardType: return by_role(role, xr_hazard_entry, xr_return, xr_return);
        case kSolidBlockType: return by_role(role, xr_solid_block_entry, xr_return, xr_return);
        // Both of the platform's are the delete (its handler never runs: it
        // never sets +0x09 bit 7).
        case kSolidPlatformType:
            return by_role(role, xr_solid_platform_entry, xr_obj_delete_and_exit, xr_obj_delete_and_exit);
        case kCartType: return by_role(role, xr_cart_entry, xr_return, xr_cart_frame);
        case kCarriedPieceType: return by_role(role, xr_carried_piece_task, xr_return, xr_return);
        case kLineEffectType: return by_role(role, xr_line_effect_task, xr_return, xr_return);
        case kLiftType: return by_role(role, xr_lift_entry, xr_return, xr_return);
        // The cage has no per-frame handler: its entry does not return, and the frame work is done
        // from there.
        case kCageType: return by_role(role, xr_cage_entry, xr_obj_award_score, xr_return);
        case kCarrierType: return by_role(role, xr_carrier_entry, xr_obj_delete_and_exit, xr_carrier_frame);
        case kCarrierTopType: return by_role(role, xr_carrier_top_entry, xr_return, xr_return);
        case kSinkerType: return by_role(role, xr_sinker_entry, xr_return, xr_sinker_frame);
        case kDebrisType: return by_role(role, xr_debris_entry, xr_return, xr_return);
        // The raft's handler only ticks the timer; floating, drifting and carrying are steps of
        // the loops under xr_raft_entry.
        case kRaftType: return by_role(role, xr_raft_entry, xr_return, xr_obj_frame_tick);
        case kTurnSwitchType: return by_role(role, xr_obj_turn_switch_start, xr_return, xr_obj_turn_switch_hook);
        case kTurnSceneryType: return by_role(role, xr_obj_turn_scenery_first, xr_return, xr_return);
        case kBridgeType: return by_role(role, xr_obj_bridge_start, xr_obj_delete_and_exit, xr_obj_bridge_hook);
        case kBridgeBlockType:
            return by_role(role, xr_obj_falling_block_start, xr_obj_delete_and_exit, xr_obj_falling_block_hook);
        // The handler is the rider test itself. The crumbling variants rely on it, as they wait
        // for a rider without testing for one.
        case kRidingLiftType:
            return by_role(role, xr_obj_lift_start, xr_obj_delete_and_exit, xr_obj_lift_check_rider);
        case kPlatformType: return by_role(role, xr_obj_platform, xr_return, xr_obj_platform_hook);
        case kEventGateType: return by_role(role, xr_obj_slide_gate_start, xr_return, xr_return);
        case kAreaMarkerType: return by_role(role, xr_obj_area_marker_start, xr_return, xr_return);
        case kBlockAnimatorType: return by_role(role, xr_obj_block_animator_start, xr_return, xr_return);
        case kSteppingBlockType: return by_role(role, xr_obj_step_block_start, xr_return, xr_obj_step_block_hook);
        case kPopupHazardType: return by_role(role, xr_obj_popup_hazard_start, xr_return, xr_obj_popup_hazard_hook);
        case kDrifterType: return by_role(role, xr_obj_drifter_start, xr_return, xr_obj_drifter_hook);
        case kDebrisPieceType: return by_role(role, xr_obj_debris_start, xr_return, xr_return);
        // Not the carrier of kCarrierType above: that one uses the xr_carrier routines, this one
        // the xr_obj_carrier routines. The two debris types are split in the same way.
        case kLayerCarrierType: return by_role(role, xr_obj_carrier_start, xr_return, xr_obj_carrier_hook);
        default: return nullptr;
    }
}

}  // namespace morevant
