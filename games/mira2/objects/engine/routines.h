// The routine tables: what the ids of objects, descriptors and scripts name.
// An object's handlers are ids into the handler table, a script's call
// command names a routine of the call table, and a script position names a
// block of the script table; every id is checked against its table before
// it is used, so data can never send the game to a routine or script that
// is not one of ours.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// A handler: one frame of an object in its state. The result matters only
// for a pass-ending handler on stage 6 (0 stops the object pass).
using ObjectHandler = int (*)(GameObject&);

struct HandlerEntry {
    ObjectHandler run;
    bool ends_pass;  // the stage-6 end-of-stage object's: obj_run gives its result
};

// A script's call command: the routine gets the object and the position of
// the call command, and goes on with the script itself.
using ScriptRoutine = void (*)(GameObject&, ScriptPos);

// A script block: the commands and frame records of some scripts, as 16-bit
// words (scripts.h tells how they are written).
struct ScriptBlock {
    const int16_t* words;
    uint32_t count;  // words in the block
};

struct ObjectRoutines {
    const HandlerEntry* handlers;
    uint32_t handler_count;
    const ScriptRoutine* calls;
    uint32_t call_count;
    const ScriptBlock* scripts;
    uint32_t script_count;
};

// Handler id 0 in the game's table: obj_anim_step, the handler of objects
// that only play their script.
constexpr uint32_t kHandlerAnimStep = 0;
extern const HandlerEntry anim_step_handler;

// The game's tables.
extern const ObjectRoutines game_object_routines;

// The tables in force (the game's unless a test put its own; null puts the
// game's back); returns the ones it replaces.
const ObjectRoutines* object_routines_use(const ObjectRoutines* routines);
const ObjectRoutines& object_routines();

// Lookups: null for an id outside its table or an empty entry.
const HandlerEntry* handler_lookup(uint32_t id);
ScriptRoutine call_lookup(uint32_t id);
const ScriptBlock* script_block_lookup(uint32_t block);

}  // namespace mira2
