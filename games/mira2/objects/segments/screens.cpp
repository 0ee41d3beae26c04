// The screens group's segment of the game's routine tables: its handlers, script
// call routines, script blocks, spawners and event routines, by index (an id
// is routine_id(kSegment..., index), engine/routines.h; the indexes in
// screens_ids.h).
#include "games/mira2/objects/ending/ending.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/segments/screens_ids.h"

namespace mira2 {

extern const ScriptBlock screens_script_blocks[kScreensScriptBlocks];

namespace {

constexpr HandlerEntry h(ObjectHandler run) { return {run, false}; }

const HandlerEntry handlers[kScreensHandlers] = {
    h(ending_follower_step), h(ending_wait_roll), h(ending_wrap_down), h(ending_pin_pair), h(ending_bob_pair),
};

const ScriptRoutine calls[kScreensCalls] = {
    ending_actor_spawn_prop,
    ending_signal,
};

}  // namespace

const ObjectRoutines screens_routines = {handlers, kScreensHandlers, calls,   kScreensCalls, screens_script_blocks,
                                         kScreensScriptBlocks, nullptr, 0, nullptr, 0};

}  // namespace mira2
