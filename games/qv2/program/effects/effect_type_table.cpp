// QV2's effect type table: 192 types (the engine's table has room for 196;
// types 192 to 195 do not exist in the first edition and run nothing).
// Types 19 and 20 are the first edition's own; types 80 to 84 (GALVO's
// ending objects) are empty. Types whose routines have not been written yet
// run nothing, as the types without behaviour do.
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/qv2/program/effects/stage_objects.h"

namespace galvo {

namespace {

struct Entry {
    uint8_t type;
    EffectRoutine routine;
};

constexpr Entry kRoutines[] = {
    {qv2::kFourPartType, qv2::four_part_object}, {qv2::kType20, qv2::effect_type20},
    {qv2::kDebrisType, qv2::debris_piece28},     {32, effect_type32},
    {33, effect_type33},                         {35, effect_type35},
    {53, effect_type53},                         {54, effect_type54},
    {56, effect_type56},                         {58, effect_type58},
    {40, knocked_item_routine},                  {180, item_follow_routine},
};

constexpr EffectTypes make_table() {
    EffectTypes table{};
    for (EffectRoutine& r : table.routines) r = effect_none;
    for (const Entry& e : kRoutines) table.routines[e.type] = e.routine;
    return table;
}

}  // namespace

constexpr EffectTypes EffectTypeTable = make_table();

}  // namespace galvo
