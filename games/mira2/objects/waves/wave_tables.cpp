// The wave lists and the gunner routines their ids name, and the lookups
// that check every id before it is used.
#include "games/mira2/objects/segments/waves_bosses_ids.h"
#include "games/mira2/objects/waves/waves.h"

namespace mira2 {

namespace {

constexpr uint32_t r(uint32_t index) { return waves_bosses_id(index); }

const WaveRoutine game_wave_routines[kWaveRoutines + 1] = {nullptr};

const WaveList game_wave_lists[kWaveLists] = {};

const WaveTables game_wave_tables = {game_wave_routines, kWaveRoutines, game_wave_lists, kWaveLists};
const WaveTables* tables_in_force = &game_wave_tables;

// The index of an id of the waves-and-bosses segment below `count`, or -1.
int64_t index_of(uint32_t id, uint32_t count) {
    if (id >> kRoutineSegmentShift != kSegmentWavesBosses) return -1;
    const uint32_t index = id & kRoutineIndexMask;
    return index < count ? index : -1;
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
