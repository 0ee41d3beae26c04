// The waves-and-bosses group's segment of the game's routine tables: its
// handlers, script call routines, script blocks, spawners and event routines,
// by index (an id is waves_bosses_id(index); the indexes are named in
// waves_bosses_ids.h).
#include "games/mira2/objects/segments/waves_bosses_ids.h"

#include "games/mira2/objects/waves/wave_scripts.h"
#include "games/mira2/objects/waves/waves.h"

namespace mira2 {

namespace {

template <void (*F)(GameObject&)>
int handler(GameObject& o) {
    F(o);
    return 1;
}

const HandlerEntry wb_handlers[kWavesBossesHandlers] = {
    {handler<wave_edge_check>, false},
    {handler<wave_wait_start>, false},
};

const ScriptRoutine wb_calls[kWavesBossesCalls] = {
    wave_step_release, wave_step_wait,       wave_step_ahead,         wave_step_pair,          wave_step_table,
    wave_wait_empty_call, wave_release_call, wave_release_below_call, wave_release_above_call,
};

template <typename Writer>
constexpr ScriptBlock block_of(const Writer& w) {
    return {w.words.data(), w.count};
}

const ScriptBlock wb_scripts[kWavesBossesBlocks] = {
    block_of(wave_scripts.block),
};

const SpawnRoutine wb_spawners[kWavesBossesSpawners] = {wave_edge_1, wave_edge_2, wave_edge_3, wave_edge_4};

}  // namespace

const ObjectRoutines waves_bosses_routines = {
    wb_handlers, kWavesBossesHandlers, wb_calls,    kWavesBossesCalls, wb_scripts,
    kWavesBossesBlocks, wb_spawners, kWavesBossesSpawners, nullptr,   0,
};

}  // namespace mira2
