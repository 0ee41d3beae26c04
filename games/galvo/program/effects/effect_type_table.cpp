// GALVO's effect type table: the routine of each of the 196 effect types.
// Types whose routines have not been written yet run nothing, as the types
// without behaviour do.
#include "games/galvo/engine/battle/screen_objects_seam.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effects_run.h"

namespace galvo {

namespace {

constexpr EffectTypeEntry kRoutines[] = {
    {32, effect_type32}, {33, effect_type33}, {35, effect_type35}, {53, effect_type53},
    {54, effect_type54}, {56, effect_type56}, {58, effect_type58}, {40, knocked_item_routine},
    {180, item_follow_routine},
    // The flow screens' objects, stand-ins until the battle engine's land.
    {kTypeScreenStanding, screen_standing_object}, {kTypeStageIntro, stage_intro_object},
    {kTypeBonusCount, bonus_count_object}, {kTypeWinPose, win_pose_object},
};

}  // namespace

constexpr EffectTypes EffectTypeTable = effect_types_of(kRoutines);

}  // namespace galvo
