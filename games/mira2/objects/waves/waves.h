// The gunner-wave controllers: invisible objects that release rocket gunners
// in waves and keep a fixed number of them alive. Each live gunner writes its
// own address into one of its controller's child words every frame; the
// controller clears the words it looks at, so a word still 0 at the next look
// belongs to a gunner that is gone, and is filled again. When its quota is
// spent (or its owner switches it off) a controller waits for its gunners to
// go, or destroys them, and ends.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int kWaveChildWords = 5;
constexpr uint32_t kWaveSpawnMark = 1;  // a child word the controller marked itself

// The controller's work area.
struct [[gnu::may_alias]] WaveWork {
    uint8_t wave_active;  // non-zero: still releasing
    uint8_t wave_start;   // the boss controller: 0 until its owner starts it
    uint8_t wave_left;    // gunners still to release (255: practically unlimited)
    uint8_t wave_lull;    // looks in a row that found the child word empty (edges)
    uint32_t wave_list;   // the wave list's id (wave_list_lookup)
    uint16_t wave_depth;  // column controllers: the release limit, in pixels
    uint16_t wave_slots;  // column controllers: 4 x the child words
    uint32_t child[kWaveChildWords];  // child word k (1..count) is child[k - 1]
};
static_assert(sizeof(WaveWork) <= 44);  // the home position stays free

WaveWork& wave_work(GameObject& o);

// A gunner routine of a wave list: makes its gunner at spawn_x, spawn_y and
// gives it the child word to fill (the gunner writes its address there).
using WaveRoutine = void (*)(uint32_t* child_word);

// A wave list: its byte count (4 an entry) and its routines, as the ids of
// the wave routine table (wave_routine_lookup). A column controller's table
// is the same record, its count given by the controller's wave_slots.
struct WaveList {
    uint16_t bytes;
    uint32_t routines[kWaveChildWords];
};

// The tables the ids of wave lists and routines name.
struct WaveTables {
    const WaveRoutine* routines;
    uint32_t routine_count;
    const WaveList* lists;
    uint32_t list_count;
};
// The game's (wave_tables.cpp), which the lookups read.
const WaveTables& wave_tables();
// Null for an id outside its table.
WaveRoutine wave_routine_lookup(uint32_t id);
const WaveList* wave_list_lookup(uint32_t id);

// The ids of the game's wave lists.
enum WaveListId : uint32_t {
    kWaveListHatch,
    kWaveListEdge1,
    kWaveListEdge2,
    kWaveListEdge3,
    kWaveListEdge4,
    kWaveListBoss,
    kWaveListColumnA,
    kWaveListColumnB,
    kWaveLists,
};

constexpr int16_t kParamWaveHatch = 810;
constexpr int16_t kParamWaveEdge = 811;
constexpr int16_t kParamWaveBoss = 812;
constexpr int16_t kParamWaveColumnA = 813;
constexpr int16_t kParamWaveColumnB = 814;

// The makers. The hatch and boss makers return the controller (null when
// pool A is full); the owner keeps it and places the boss controller.
GameObject* wave_hatch_new();
GameObject* wave_boss_new();
void wave_edge_1(const uint8_t* record);
void wave_edge_2(const uint8_t* record);
void wave_edge_3(const uint8_t* record);
void wave_edge_4(const uint8_t* record);
// The column makers fill the slot their caller gives, at the spawn point
// plus (44, -256) and (44, 304).
void wave_column_a(GameObject& slot);
void wave_column_b(GameObject& slot);

// Handlers.
void wave_edge_check(GameObject& o);
void wave_wait_start(GameObject& o);

// Script calls.
void wave_step_release(GameObject& o, ScriptPos pos);
void wave_step_wait(GameObject& o, ScriptPos pos);
void wave_step_ahead(GameObject& o, ScriptPos pos);
void wave_step_pair(GameObject& o, ScriptPos pos);
void wave_step_table(GameObject& o, ScriptPos pos);
void wave_wait_empty_call(GameObject& o, ScriptPos pos);
void wave_release_call(GameObject& o, ScriptPos pos);
void wave_release_below_call(GameObject& o, ScriptPos pos);
void wave_release_above_call(GameObject& o, ScriptPos pos);

// Tests.
bool no_player_within(const GameObject& o, int16_t distance);
bool on_screen_full(const GameObject& o);

}  // namespace mira2
