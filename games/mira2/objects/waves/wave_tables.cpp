// The wave lists and the gunner routines their ids name (the lookups that
// check every id before it is used are wave_lookups.cpp).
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

}  // namespace

const WaveTables& wave_tables() {
    static const WaveTables kGame = {game_wave_routines, kWaveRoutines, game_wave_lists, kWaveLists};
    return kGame;
}

}  // namespace mira2
