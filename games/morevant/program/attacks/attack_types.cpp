/*
 * Maps an attack's object type and a role to the routine that runs it, through two switches that
 * keep no state, so a new type needs a case in the start switch and, if it has a per-frame handler
 * of its own, one in the second.
 */
#include "games/morevant/program/attacks/attack_types.h"

#include "games/morevant/program/attacks/chain_blast.h"
#include "games/morevant/program/attacks/fan_attack.h"
#include "games/morevant/program/attacks/guards.h"
#include "games/morevant/program/attacks/loop_attack.h"
#include "games/morevant/program/attacks/rain_attack.h"
#include "games/morevant/program/attacks/screen_flash.h"
#include "games/morevant/program/attacks/spirals.h"

namespace morevant {

TranslatedRoutine attack_type_routine(int type, TypeRole role) {
    if (role == kRoleStart) {
        switch (type) {
            case kRainType: return xr_rain_bolt_run;
            case kScreenFlashType: return xr_flash_entry;
            case kGuardType: return xr_guard_entry;
            case kLoopType: return xr_loop_shot_entry;
            case kSpiralType: return xr_spiral_entry;
            case kFanType: return xr_fan_shot_entry;
            case kBlastCoreType: return xr_blast_core_entry;
            case kShortEffectType: return xr_short_effect_entry;
            case kChainBlastType: return xr_chain_blast_entry;
            default: return nullptr;
        }
    }
    // Roles other than start and frame end here with null. The short effect has no case below: its
    // start routine ticks its own timer and animation.
    if (role != kRoleFrame) return nullptr;
    switch (type) {
        case kGuardType: return xr_guard_frame;
        case kSpiralType: return xr_spiral_frame;
        case kFanType: return xr_fan_shot_frame;
        default: return nullptr;
    }
}

}  // namespace morevant
