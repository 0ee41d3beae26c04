// The screens group's segment of the game's routine tables: its handlers, script
// call routines, script blocks, spawners and event routines, by index (an id
// is routine_id(kSegment..., index), engine/routines.h; the indexes in
// screens_ids.h).
#include <array>
#include <utility>

#include "games/mira2/objects/ending/ending.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/opening/fly_in.h"
#include "games/mira2/objects/opening/opening.h"
#include "games/mira2/objects/segments/screens_ids.h"

namespace mira2 {

// Defined in screens_scripts.cpp. The extern is needed because a const array at namespace scope is
// otherwise local to its file, and the declaration must stay outside the unnamed namespace below
// to name that same array.
extern const ScriptBlock screens_script_blocks[kScreensScriptBlocks];

namespace {

// Builds a row with the second field false, so a handler that needs it true must be written out as
// a full row.
constexpr HandlerEntry h(ObjectHandler run) { return {run, false}; }

const HandlerEntry handlers[kScreensHandlers] = {
    h(ending_follower_step), h(ending_wait_roll),      h(ending_wrap_down),      h(ending_pin_pair),
    h(ending_bob_pair),      h(opening_walk_step),     h(opening_prop_wait),     h(opening_parallax_step),
    h(aircraft_step),        h(tail_step),             h(door_step),             h(piece_drift_step),
    h(figure_follow_step),   h(part_visibility_step),  h(quake_wait),            h(quake_shake),
};

// The two numbered runs count differently. Drop calls start at 1: kOpeningDropCall1 + 2 is index 4
// and holds opening_drop_call<3>. Layer calls start at 0: kOpeningLayerCall0 + 2 is index 13 and
// holds opening_layer_call<2>. The enum reserves 8 and 6 places for them, so a longer run needs
// that step changed too.
const ScriptRoutine calls[kScreensCalls] = {
    ending_actor_spawn_prop,  ending_signal,
    opening_drop_call<1>,     opening_drop_call<2>,    opening_drop_call<3>,    opening_drop_call<4>,
    opening_drop_call<5>,     opening_drop_call<6>,    opening_drop_call<7>,    opening_drop_call<8>,
    opening_pose_call,
    opening_layer_call<0>,    opening_layer_call<1>,   opening_layer_call<2>,   opening_layer_call<3>,
    opening_layer_call<4>,    opening_layer_call<5>,
    opening_layer_off_call,   opening_drift_off_call,  opening_door_on_call,    opening_door_off_call,
    quake_end,
};

// Expands the sequence 0, 1, 2 and so on into one instance of opening_prop_spawn_n per number. The
// number is fixed in the function itself, since a spawn routine is stored as a bare pointer with
// no room for an extra argument.
template <int... N>
constexpr auto prop_spawners(std::integer_sequence<int, N...>) {
    return std::array<SpawnRoutine, sizeof...(N)>{opening_prop_spawn_n<N>...};
}
// The 24 must agree with the step from kOpeningPropSpawn1 to kOpeningParallaxSpawn1 and with the
// entries written out in the table below.
constexpr auto kPropSpawners = prop_spawners(std::make_integer_sequence<int, 24>{});

// The quake is index 0, the props 1 to 24 and the parallax pieces 25 to 27. The prop number is one
// less than the index: kOpeningPropSpawn1 + 5 is index 6 and runs opening_prop_spawn_n<5>.
const SpawnRoutine spawners[kScreensSpawners] = {
    quake_spawn,
    kPropSpawners[0],  kPropSpawners[1],  kPropSpawners[2],  kPropSpawners[3],  kPropSpawners[4],
    kPropSpawners[5],  kPropSpawners[6],  kPropSpawners[7],  kPropSpawners[8],  kPropSpawners[9],
    kPropSpawners[10], kPropSpawners[11], kPropSpawners[12], kPropSpawners[13], kPropSpawners[14],
    kPropSpawners[15], kPropSpawners[16], kPropSpawners[17], kPropSpawners[18], kPropSpawners[19],
    kPropSpawners[20], kPropSpawners[21], kPropSpawners[22], kPropSpawners[23],
    opening_parallax_spawn_n<0>, opening_parallax_spawn_n<1>, opening_parallax_spawn_n<2>,
};

// Kept in the order of ScreensEvent, from kOpeningIntroduce at 0 to kOpeningClearEvent at 3.
const EventRoutine events[kScreensEvents] = {
    opening_introduce,
    opening_finale,
    opening_flags_event,
    opening_clear_event,
};

}  // namespace

const ObjectRoutines screens_routines = {handlers, kScreensHandlers,     calls,    kScreensCalls,
                                         screens_script_blocks, kScreensScriptBlocks, spawners, kScreensSpawners,
                                         events,   kScreensEvents};

}  // namespace mira2
