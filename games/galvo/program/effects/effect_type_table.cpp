// GALVO's effect type table: the routine of each of the 196 effect types.
// The types not listed here have no behaviour: they run the empty routine.
#include "games/galvo/engine/characters/char1/char1.h"
#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/battle/props/props.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/ending/roll_call.h"

namespace galvo {

namespace {

constexpr EffectTypeEntry kRoutines[] = {
    {32, effect_type32}, {33, effect_type33}, {35, effect_type35}, {53, effect_type53},
    {54, effect_type54}, {56, effect_type56}, {58, effect_type58}, {79, char1_arms_routine}, {40, knocked_item_routine},
    {180, item_follow_routine},
    // The stages' scenery, creatures, performers and breakables' debris.
    {0, scenery_tiles_run},    {4, scenery_tiles_run},       {5, scenery_tiles_run},
    {6, scenery_tiles_run},    {8, scenery_tiles_run},       {10, scenery_tiles_run},
    {12, scenery_tiles_run},   {13, scenery_tiles_run},      {21, scenery_tiles_run},
    {1, decoration_run},       {15, rising_run},             {3, flicker_light_run},
    {25, static_sprite_run},   {51, floor_scenery_run},      {17, hover_creature_run},
    {2, flier_run},            {7, performers_run},          {9, thrower_run},
    {14, thrown_piece_run},    {11, dropper_run},            {16, spark_run},
    {24, group_object_run},    {23, group_debris_run},       {28, breakable_debris_run},
    // The special stages' objects.
    {50, target_motion_run},   {182, creature_releaser_run}, {26, debris_piece_run},
    {61, creature_piece_run},  {65, target_chunk_run},       {68, crate_piece_run},
    {69, item_piece_run},      {22, stage13_display_run},    {63, result_token_run},
    {64, bonus_tally_run},     {166, crate_stage_manager_run}, {167, crate_stage_hook_run},
    // The screen and stage objects.
    {27, effect_type27},   {29, effect_type29},   {49, effect_type49},   {60, effect_type60},
    {74, effect_type74},   {77, effect_type77},   {158, effect_type158},
    {159, effect_type159}, {160, effect_type160}, {161, effect_type161}, {162, effect_type162},
    {163, effect_type163}, {176, effect_type176}, {178, effect_type178}, {179, effect_type179},
    // The roll call's objects.
    {80, roll_actor}, {81, roll_projectile}, {82, roll_caption}, {83, roll_backdrop}, {84, roll_portrait},
    {192, effect_type192}, {193, effect_type193}, {194, effect_type194}, {195, effect_type195},
    // The objects of the screens around the fights.
    {30, effect_type30},   {31, effect_type31},   {34, effect_type34},   {44, effect_type44},
    {46, effect_type46},   {57, effect_type57},   {59, effect_type59},   {72, effect_type72},
    {98, effect_type98},   {146, effect_type146}, {164, effect_type164},
};

}  // namespace

constexpr EffectTypes EffectTypeTable = effect_types_of(kRoutines);

}  // namespace galvo
