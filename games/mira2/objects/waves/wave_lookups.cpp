// The lookups of wave routines and lists, which check every id against the
// tables (wave_tables()) before it is used.
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/waves/waves.h"

namespace mira2 {

namespace {

// The index of an id of the waves-and-bosses segment below `count`, or -1.
int64_t index_of(uint32_t id, uint32_t count) {
    if (id >> kRoutineSegmentShift != kSegmentWavesBosses) return -1;
    const uint32_t index = id & kRoutineIndexMask;
    return index < count ? static_cast<int64_t>(index) : -1;
}

}  // namespace

WaveRoutine wave_routine_lookup(uint32_t id) {
    const WaveTables& t = wave_tables();
    const int64_t i = index_of(id, t.routine_count);
    return i < 0 ? nullptr : t.routines[i];
}

const WaveList* wave_list_lookup(uint32_t id) {
    const WaveTables& t = wave_tables();
    return id < t.list_count ? &t.lists[id] : nullptr;
}

}  // namespace mira2
