// QV2's effect type table: GALVO's but for types 19 and 20 (the first
// edition's own), 80 to 84 (GALVO's roll-call objects, empty here) and 192 to
// 195, which do not exist in the first edition (192 types; the engine's
// table has room for 196) and run nothing; type 28 is the first edition's
// own debris piece. The types not listed have no behaviour: they run the
// empty routine.
#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/battle/props/props.h"
#include "games/galvo/engine/characters/char1/char1.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/qv2/program/effects/char11_hit_spark.h"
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
    {qv2::kChar11SparkType, qv2::cpu11_hit_effect},
    // The stages' scenery, creatures and performers (GALVO's routines).
    {0, scenery_tiles_run},    {4, scenery_tiles_run},       {5, scenery_tiles_run},
    {6, scenery_tiles_run},    {8, scenery_tiles_run},       {10, scenery_tiles_run},
    {12, scenery_tiles_run},   {13, scenery_tiles_run},      {21, scenery_tiles_run},
    {1, decoration_run},       {15, rising_run},             {3, flicker_light_run},
    {25, static_sprite_run},   {51, floor_scenery_run},      {17, hover_creature_run},
    {2, flier_run},            {7, performers_run},          {9, thrower_run},
    {14, thrown_piece_run},    {11, dropper_run},            {16, spark_run},
    {24, group_object_run},    {23, group_debris_run},
    // The special stages' objects.
    {50, target_motion_run},   {182, creature_releaser_run}, {26, debris_piece_run},
    {61, creature_piece_run},  {65, target_chunk_run},       {68, crate_piece_run},
    {69, item_piece_run},      {22, stage13_display_run},    {63, result_token_run},
    {64, bonus_tally_run},     {166, crate_stage_manager_run}, {167, crate_stage_hook_run},
    // The battle engine's screen and stage objects (those below 192).
    {27, effect_type27},   {29, effect_type29},   {49, effect_type49},   {60, effect_type60},
    {74, effect_type74},   {77, effect_type77},   {79, char1_arms_routine},   {158, effect_type158},
    {159, effect_type159}, {160, effect_type160}, {161, effect_type161}, {162, effect_type162},
    {163, effect_type163}, {176, effect_type176}, {178, effect_type178}, {179, effect_type179},
    // The objects of the screens around the fights (the flow waits on their signals).
    {30, effect_type30},   {31, effect_type31},   {34, effect_type34},   {44, effect_type44},
    {46, effect_type46},   {57, effect_type57},   {59, effect_type59},   {72, effect_type72},
    {98, effect_type98},   {146, effect_type146}, {164, effect_type164},
};

}  // namespace

constexpr EffectTypes EffectTypeTable = effect_types_of(kRoutines);

}  // namespace galvo
