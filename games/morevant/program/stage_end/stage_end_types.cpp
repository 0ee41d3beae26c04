/*
 * Answers the type tables with a routine pointer, chosen first by type and then by role. The
 * lookup keeps no state, and a pair without a routine yields null, so a caller must test the
 * result before calling it.
 */
#include "games/morevant/program/stage_end/stage_end_types.h"

#include "games/morevant/program/stage_end/curtain.h"
#include "games/morevant/program/stage_end/ending_object.h"
#include "games/morevant/program/stage_end/goal_token.h"
#include "games/morevant/program/stage_end/screen_anchored.h"
#include "games/morevant/program/stage_end/stage_end_window.h"

namespace morevant {

namespace {

constexpr int kStageEndWindowType = 82;

}  // namespace

TranslatedRoutine stage_end_type_routine(int type, TypeRole role) {
    switch (type) {
        case kGoalTokenType:
            // The last choice has no role test: a role other than start or dying gets the frame
            // routine, where the other types give null.
            return role == kRoleStart ? xr_goal_token_run : role == kRoleDying ? xr_goal_token_taken : xr_goal_token_frame;
        case kBannerType:
            return role == kRoleStart ? xr_banner_run : role == kRoleFrame ? xr_banner_frame : nullptr;
        case kStageEndWindowType: return role == kRoleStart ? xr_stage_end_window_entry : nullptr;
        case kEdgeSitterType:
            return role == kRoleStart ? xr_obj_edge_sitter_start : role == kRoleFrame ? xr_obj_edge_sitter_hook : nullptr;
        case kCurtainType: return role == kRoleStart ? xr_obj_stage_end_curtain : nullptr;
        case kEndingObjectType: return role == kRoleStart ? xr_ending_run : nullptr;
        default: return nullptr;
    }
}

}  // namespace morevant
