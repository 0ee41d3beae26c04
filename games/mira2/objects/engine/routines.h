// The routine tables: what the ids of objects, descriptors, scripts and stage
// data name. An object's handlers are ids into the handler table, a script's
// call command names a routine of the call table, a script position names a
// block of the script table, and the stage's spawn and event records name a
// spawner and an event routine; every id is checked against its table before
// it is used, so data can never send the game to a routine or script that
// is not one of ours.
//
// The game's tables come in segments, one for each group of the game's parts
// (segments/README.md): an id carries its segment above bit 11 and its index
// in that segment's tables below, so that each group numbers its own routines
// without touching another's. A script block's id must fit the upper half of
// a script position (16 bits): 32 segments of 2048 entries each.
#pragma once
#include <array>
#include <cstddef>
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

// The handler table's entry of a routine without a result: it runs the
// routine and lets the object pass go on.
template <void (*F)(GameObject&)>
int handler(GameObject& o) {
    F(o);
    return 1;
}

// A script's call command: the routine gets the object and the position of
// the call command, and goes on with the script itself.
using ScriptRoutine = void (*)(GameObject&, ScriptPos);

// A script block: the commands and frame records of some scripts, as 16-bit
// words (scripts.h tells how they are written).
struct ScriptBlock {
    const int16_t* words;
    uint32_t count;  // words in the block
};

// The block of a whole array of words (bullets/script_writer.h has the one
// of a script writer).
template <std::size_t N>
constexpr ScriptBlock block_of(const int16_t (&words)[N]) {
    return {words, static_cast<uint32_t>(N)};
}
template <std::size_t N>
constexpr ScriptBlock block_of(const std::array<int16_t, N>& words) {
    return {words.data(), static_cast<uint32_t>(N)};
}

// A spawn record's routine: gets the record (10 bytes, stage data) and reads
// the spawn position and tag the scan put in the work block.
using SpawnRoutine = void (*)(const uint8_t* record);
// A stage event's routine: gets the record; non-zero when the event is done.
using EventRoutine = int (*)(const uint8_t* record);

struct ObjectRoutines {
    const HandlerEntry* handlers;
    uint32_t handler_count;
    const ScriptRoutine* calls;
    uint32_t call_count;
    const ScriptBlock* scripts;
    uint32_t script_count;
    const SpawnRoutine* spawners;
    uint32_t spawner_count;
    const EventRoutine* events;
    uint32_t event_count;
};

// The segments of the game's tables.
enum RoutineSegment : uint32_t {
    kSegmentEngine,    // the engine's own (handler 0)
    kSegmentMotion,    // object motion, camera, plane streaming, stamps
    kSegmentWorld,     // world frame, spawn list, stage events, bunker, hint signs
    kSegmentPlayers,   // players, their entry, shadows, fades and prompts
    kSegmentShots,     // player shots, the object pass, hit tests, the mega crash
    kSegmentEnemies,   // soldiers, grenades, bullets, ground shadows
    kSegmentVehicles,  // vehicles, items, item boxes, emitters
    kSegmentFlow,      // game flow, stage select, the stage clock, scores
    kSegmentScreens,   // title, opening, ending, mission texts
    kSegmentTroops,    // props, troop truck, barrage, grenadier, ambushers, soldier gate, lurker
    kSegmentScenery,   // traps, mines, barriers, buildings, map targets, gates, the long boss
    kSegmentMissilesTanks,  // launcher pits, homing missiles, flame jets, the tanks
    kSegmentWavesBosses,  // gunner waves, rocket gunners, the bastion and armoured bosses, the boss gauge
    kSegmentEmplacements,  // carriers, gun emplacements, wall guns, gun posts, the stronghold
    kSegmentTransports,  // the raider vehicle, the armed transports, the boarded transports and their events
    kSegmentShelters,  // troop shelters, pop-out soldiers, the hatch boss, troop doors, the backdrop column
    kSegmentCarrier,  // the final carrier, its deck cannons, mortar shells and shield blocks
    kSegmentBunkerRide,  // the four-stage bunker, the ridden vehicle, the air strike, the timed barrier
    kSegmentFortress,  // the stage 3 fortress boss and the stage 0 twin-arm boss
    kSegmentStageBosses,  // the heavy tank boss and the missile battery
    kRoutineSegments,
};
constexpr uint32_t kRoutineSegmentShift = 11;
constexpr uint32_t kRoutineIndexMask = (1u << kRoutineSegmentShift) - 1;
static_assert(((kRoutineSegments - 1) << kRoutineSegmentShift | kRoutineIndexMask) <= 0xFFFF,
              "every script block's id fits the upper half of a script position");
constexpr uint32_t routine_id(uint32_t segment, uint32_t index) {
    return segment << kRoutineSegmentShift | (index & kRoutineIndexMask);
}

// The segments' tables, each defined by its group (segments/).
extern const ObjectRoutines motion_routines, world_routines, players_routines, shots_routines,
    enemies_routines, vehicles_routines, flow_routines, screens_routines;
extern const ObjectRoutines troops_routines;
extern const ObjectRoutines scenery_routines;
extern const ObjectRoutines missiles_tanks_routines;
extern const ObjectRoutines waves_bosses_routines;
extern const ObjectRoutines emplacements_routines;
extern const ObjectRoutines transports_routines;
extern const ObjectRoutines shelters_routines;
extern const ObjectRoutines carrier_routines;
extern const ObjectRoutines bunker_ride_routines;
extern const ObjectRoutines fortress_routines;
extern const ObjectRoutines stage_bosses_routines;

// Handler id 0 in the game's table: obj_anim_step, the handler of objects
// that only play their script.
constexpr uint32_t kHandlerAnimStep = 0;
extern const HandlerEntry anim_step_handler;

// The engine's segment of the game's tables.
extern const ObjectRoutines game_object_routines;

// The game's tables of a segment (routine_segments.cpp), null past them; the
// lookups below take every id's segment from it.
const ObjectRoutines* routine_segment(uint32_t segment);

// Lookups: null for an id outside its table or an empty entry.
const HandlerEntry* handler_lookup(uint32_t id);
ScriptRoutine call_lookup(uint32_t id);
const ScriptBlock* script_block_lookup(uint32_t block);
SpawnRoutine spawner_lookup(uint32_t id);
EventRoutine event_lookup(uint32_t id);

}  // namespace mira2
