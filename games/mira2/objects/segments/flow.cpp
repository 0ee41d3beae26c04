// The flow group's segment of the game's routine tables: its handlers, script
// call routines, script blocks, spawners and event routines, by index (an id
// is routine_id(kSegment..., index), engine/routines.h).
//
// Spawner 0: a piece of the interlude picture. Script blocks 0 (the
// interlude picture's piece, standing) and 1 (the time-up sign, three
// seconds). Call 0: the fixed effect at the marked point
// (framework/flow/effect_at_mark.h).
#include "games/mira2/framework/flow/effect_at_mark.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"

namespace mira2 {

namespace {

constexpr uint32_t kPictureBlock = routine_id(kSegmentFlow, 0);

const int16_t kPictureScript[] = {60, 1, 0x1100, 0, 0, MIRA2_SCRIPT_GOTO(script_pos(kPictureBlock, 0))};
const int16_t kTimeUpScript[] = {180, 2, 0x1100, 0, 0, kScriptEnd};

const ScriptBlock kScripts[] = {
    {kPictureScript, sizeof kPictureScript / sizeof kPictureScript[0]},
    {kTimeUpScript, sizeof kTimeUpScript / sizeof kTimeUpScript[0]},
};

const ObjectDescriptor kPictureDescriptor = {
    kObjActive, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kObjKeptOffscreen | 0x1C, 0,
    kHandlerAnimStep, kHandlerAnimStep, script_pos(kPictureBlock, 0)};

const SpawnRoutine kSpawners[] = {interlude_picture_spawn};

const ScriptRoutine kCalls[] = {effect_spawn_at_mark_call};
static_assert(kCallEffectAtMark == routine_id(kSegmentFlow, 0));

}  // namespace

void interlude_picture_spawn(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (o == nullptr) return;
    obj_init(*o, kPictureDescriptor, 0);
    o->head.x = game_state.world.spawn_x * 65536;
    o->head.y = game_state.world.spawn_y * 65536;
}

const ObjectRoutines flow_routines = {nullptr, 0, kCalls, 1, kScripts, 2, kSpawners, 1, nullptr, 0};

}  // namespace mira2
