// The wave lists and the gunner routines their ids name, and the lookups
// that check every id before it is used.
#include "games/mira2/objects/segments/waves_bosses_ids.h"
#include "games/mira2/objects/waves/gunners.h"
#include "games/mira2/objects/waves/waves.h"

namespace mira2 {

namespace {

constexpr uint32_t r(uint32_t index) { return waves_bosses_id(index); }

const WaveRoutine game_wave_routines[kWaveRoutines] = {
    spawn_gunner_1,  spawn_gunner_2,  spawn_gunner_3,  spawn_gunner_4,  spawn_gunner_6,  spawn_gunner_7,
    spawn_gunner_8,  spawn_gunner_9,  spawn_gunner_10, spawn_gunner_11, spawn_gunner_12, spawn_gunner_13,
    spawn_gunner_14, spawn_gunner_15, spawn_gunner_16, spawn_gunner_17, spawn_gunner_18, spawn_gunner_19,
};

// Our lists: the hatch releases the gunners that rise out of the ground,
// each edge its own walker, the boss four walkers, the columns the
// shootable walkers.
const WaveList game_wave_lists[kWaveLists] = {
    {20, {r(kWaveGunner12), r(kWaveGunner13), r(kWaveGunner14), r(kWaveGunner12), r(kWaveGunner13)}},
    {4, {r(kWaveGunner1)}},
    {4, {r(kWaveGunner2)}},
    {4, {r(kWaveGunner3)}},
    {4, {r(kWaveGunner4)}},
    {16, {r(kWaveGunner6), r(kWaveGunner7), r(kWaveGunner8), r(kWaveGunner9)}},
    {12, {r(kWaveGunner15), r(kWaveGunner16), r(kWaveGunner17)}},
    {8, {r(kWaveGunner18), r(kWaveGunner19)}},
};

const WaveTables game_wave_tables = {game_wave_routines, kWaveRoutines, game_wave_lists, kWaveLists};
const WaveTables* tables_in_force = &game_wave_tables;

// The index of an id of the waves-and-bosses segment below `count`, or -1.
int64_t index_of(uint32_t id, uint32_t count) {
    if (id >> kRoutineSegmentShift != kSegmentWavesBosses) return -1;
    const uint32_t index = id & kRoutineIndexMask;
    return index < count ? static_cast<int64_t>(index) : -1;
}

}  // namespace

const WaveTables* wave_tables_use(const WaveTables* tables) {
    const WaveTables* old = tables_in_force == &game_wave_tables ? nullptr : tables_in_force;
    tables_in_force = tables ? tables : &game_wave_tables;
    return old;
}

WaveRoutine wave_routine_lookup(uint32_t id) {
    const int64_t i = index_of(id, tables_in_force->routine_count);
    return i < 0 ? nullptr : tables_in_force->routines[i];
}

const WaveList* wave_list_lookup(uint32_t id) {
    return id < tables_in_force->list_count ? &tables_in_force->lists[id] : nullptr;
}

}  // namespace mira2
