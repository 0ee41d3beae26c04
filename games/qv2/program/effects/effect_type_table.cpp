// QV2's effect type table: 192 types (the engine's table has room for 196;
// types 192 to 195 do not exist in the first edition and run nothing).
// Types 19 and 20 are the first edition's own; types 80 to 84 (GALVO's
// ending objects) are empty. Types whose routines have not been written yet
// run nothing, as the types without behaviour do.
#include "games/galvo/engine/battle/screen_objects_seam.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/qv2/program/effects/stage_objects.h"

namespace galvo {

namespace {

constexpr EffectTypeEntry kRoutines[] = {
    {qv2::kFourPartType, qv2::four_part_object}, {qv2::kType20, qv2::effect_type20},
    {qv2::kDebrisType, qv2::debris_piece28},     {32, effect_type32},
    {33, effect_type33},                         {35, effect_type35},
    {53, effect_type53},                         {54, effect_type54},
    {56, effect_type56},                         {58, effect_type58},
    {40, knocked_item_routine},                  {180, item_follow_routine},
    // The flow screens' objects, stand-ins until the battle engine's land.
    {kTypeScreenStanding, screen_standing_object}, {kTypeStageIntro, stage_intro_object},
    {kTypeBonusCount, bonus_count_object},         {kTypeWinPose, win_pose_object},
};

}  // namespace

constexpr EffectTypes EffectTypeTable = effect_types_of(kRoutines);

}  // namespace galvo
