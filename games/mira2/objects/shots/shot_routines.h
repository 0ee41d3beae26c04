// The shot routine tables: what the handler ids of a shot and the call ids
// of its step lists name. Ids are routine_id(segment, index) as the objects'
// are (engine/routines.h); a segment that has shot routines gives a table
// of them here. Every id is checked against its table before it is used.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/shots/player_shot.h"

namespace mira2 {

// A shot's handler: one frame of the record in its state.
using ShotHandler = void (*)(PlayerShot&);
// A step list's call: gets the record and the position of the call record,
// and decides itself where the step position goes next.
using ShotCall = void (*)(PlayerShot&, ScriptPos);

struct ShotRoutines {
    const ShotHandler* handlers;
    uint32_t handler_count;
    const ShotCall* calls;
    uint32_t call_count;
};

// The shots segment's tables (shot_table.cpp).
extern const ShotRoutines shots_shot_routines;

// The game's shot tables of a segment (shot_segments.cpp), null past them;
// the lookups below take every id's segment from it.
const ShotRoutines* shot_routines_segment(uint32_t segment);

// Null for an id outside its table or an empty entry.
ShotHandler shot_handler_lookup(uint32_t id);
ShotCall shot_call_lookup(uint32_t id);

}  // namespace mira2
