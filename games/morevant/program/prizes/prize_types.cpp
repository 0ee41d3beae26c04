/*
 * Maps an object type and a role to the routine that plays it, so that the type tables can be
 * filled from one place. It calls none of the routines and reads no object: the answer depends on
 * the two arguments alone. The result is a routine, a do-nothing routine or null, and the last two
 * are kept apart.
 */
#include "games/morevant/program/prizes/prize_types.h"

#include "games/morevant/program/prizes/attached_guard.h"
#include "games/morevant/program/prizes/bonus_prize.h"
#include "games/morevant/program/prizes/containers.h"
#include "games/morevant/program/prizes/dropped_items.h"
#include "games/morevant/program/prizes/form_tokens.h"
#include "games/morevant/program/prizes/pickups.h"
#include "games/morevant/program/prizes/player_marks.h"
#include "games/morevant/program/prizes/player_overlays.h"
#include "games/morevant/program/prizes/player_followers.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/prizes/prize_cells.h"
#include "games/morevant/program/prizes/prizes.h"
#include "games/morevant/program/prizes/stage_pickups.h"

namespace morevant {

TranslatedRoutine prize_type_routine(int type, TypeRole role) {
    // Each type number may appear once: two constants with the same value would be duplicate case
    // labels and would not compile.
    switch (type) {
        case kPrizeType:
            // Roles other than start and frame get xr_return here, not null: type 66 has a routine
            // for every role. The same holds for the bonus prize, the sparkle and the two pickups
            // below.
            return role == kRoleStart ? xr_prize_entry : role == kRoleFrame ? xr_obj_frame_animate : xr_return;
        case kBonusPrizeType:
            return role == kRoleStart ? xr_bonus_prize_entry : role == kRoleFrame ? xr_obj_frame_animate : xr_return;
        case kSparkleType:
            return role == kRoleStart ? xr_sparkle_entry : role == kRoleFrame ? xr_obj_frame_animate : xr_return;
        case kContainerAType:
        case kContainerBType:
            // The two containers differ only in how they start. They share the frame routine, and
            // whatever role is left goes to the hit routine.
            if (role == kRoleStart) return type == kContainerAType ? xr_container_a_entry : xr_container_b_entry;
            return role == kRoleFrame ? xr_container_frame : xr_container_hit;
        case kTimedTargetType:
            return role == kRoleStart ? xr_timed_target_entry : role == kRoleFrame ? xr_timed_target_frame : nullptr;
        case kFormTokenType:
            return role == kRoleStart ? xr_form_token_entry : role == kRoleFrame ? xr_form_token_frame : nullptr;
        case kFormPickupType:
            return role == kRoleStart ? xr_form_pickup_entry : role == kRoleFrame ? xr_obj_frame_animate : xr_return;
        case kCompanionPickupType:
            return role == kRoleStart ? xr_companion_pickup_entry : role == kRoleFrame ? xr_obj_frame_animate : xr_return;
        case kAttachedGuardType:
            // The guard has no frame routine but does have one for dying, so a frame query gives
            // null while a dying query gives the break.
            return role == kRoleStart ? xr_attached_guard_entry : role == kRoleDying ? xr_attached_guard_break : nullptr;
        case kBurstPieceType: return role == kRoleStart ? xr_burst_piece_entry : nullptr;
        case kGuardFragmentType: return role == kRoleStart ? xr_attached_guard_fragment_entry : nullptr;
        // A type with a start routine alone has to do its frame work in its own task: the pose
        // overlay and the aura, for instance, step their scripts inside their wait loops.
        case kPoseOverlayType: return role == kRoleStart ? xr_pose_overlay_entry : nullptr;
        case kPlayerAttachmentType: return role == kRoleStart ? xr_attachment_entry : nullptr;
        case kAuraType: return role == kRoleStart ? xr_aura_entry : nullptr;
        case kScreenPictureType: return role == kRoleStart ? xr_screen_picture_entry : nullptr;
        case kIdleMarkerType: return role == kRoleStart ? xr_idle_marker_entry : nullptr;
        case kStagePickupType: return role == kRoleStart ? xr_pickup_entry : nullptr;
        case kCarriedItemType: return role == kRoleStart ? xr_obj_item_drop_start : nullptr;
        case kBonusPickupType: return role == kRoleStart ? xr_obj_bonus_item_start : nullptr;
        case kStageExitType: return role == kRoleStart ? xr_obj_stage_exit_start : nullptr;
        case kPlayerOverlayType: return role == kRoleStart ? xr_obj_player_overlay_start : nullptr;
        case kAttachedEffectType: return role == kRoleStart ? xr_obj_parent_glint_start : nullptr;
        default: return nullptr;
    }
}

}  // namespace morevant
