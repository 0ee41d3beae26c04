// The world group's segment of the game's routine tables: its handlers, script
// call routines, script blocks, spawners and event routines, by index (an id
// is routine_id(kSegment..., index), engine/routines.h; the indices are
// world_ids.h's).
#include "games/mira2/objects/bunker/bunker.h"
#include "games/mira2/objects/bunker/bunker_data.h"
#include "games/mira2/objects/bunker/script_calls.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/segments/world_ids.h"

namespace mira2 {

namespace {

// These functions stand in the table directly, without the handler<> wrapper that the troops and
// waves tables use.
const HandlerEntry world_handlers[] = {
    {bunker_step, false},
    {bunker_hit, false},
    {bunker_gun1_step, false},
    {bunker_gun2_step, false},
};
static_assert(sizeof world_handlers / sizeof world_handlers[0] == kWorldHandlers);

// The four gun calls come first, so burst call n is at index 3 + n: bunker_burst_call_1 is 4 and
// bunker_burst_call_4 is 7.
const ScriptRoutine world_calls[] = {
    bunker_gun1_aim,     bunker_gun2_aim,     bunker_gun1_raise_call, bunker_gun2_raise_call,
    bunker_burst_call_1, bunker_burst_call_2, bunker_burst_call_3,    bunker_burst_call_4,
    walk_script_call_a,  walk_script_call_b,  walk_script_call_c,     sound39_script_call_a,
    sound39_script_call_b,
};
static_assert(sizeof world_calls / sizeof world_calls[0] == kWorldCalls);

const SpawnRoutine world_spawners[] = {bunker_spawn_1, bunker_spawn_2, decoration_spawn_1, decoration_spawn_2};
static_assert(sizeof world_spawners / sizeof world_spawners[0] == kWorldSpawners);

// The numbers in the names are not offsets. Background modes 0, 2, 3, 4 and 7 take indices 8 to
// 12, so mode 7 is kEvBgMode0 + 4, and switch 3 comes before switches 1 and 2.
const EventRoutine world_events[] = {
    ev_scroll_lock_down, ev_scroll_lock_up,    ev_scroll_lock_right, ev_scroll_unlock_right, ev_scroll_unlock_all,
    ev_scroll_scripted,  ev_scroll_velocity,   ev_bg_velocity,       ev_bg_mode_0,           ev_bg_mode_2,
    ev_bg_mode_3,        ev_bg_mode_4,         ev_bg_mode_7,         ev_bg_sync,             ev_bg_scroll_follow,
    ev_ambient_off,      ev_ambient_on,        ev_ambient_limit3,    game_flags_stage,       game_flags_stage_alt,
    ev_switch_3_on,      ev_switch_1_on,       ev_switch_2_on,       ev_sound_67,            ev_sound_stop_22,
    ev_palette_swap,
};
// Checks the number of events alone; a swap of two would still build and make stage data run the
// wrong event.
static_assert(sizeof world_events / sizeof world_events[0] == kWorldEvents);

}  // namespace

// world_script_blocks is the one table here that is not built in this file, so its order and
// length have to be kept in step with WorldScriptBlock where it is defined.
const ObjectRoutines world_routines = {
    world_handlers, kWorldHandlers, world_calls,    kWorldCalls,    world_script_blocks,
    kWorldScriptBlocks, world_spawners, kWorldSpawners, world_events, kWorldEvents,
};

}  // namespace mira2
