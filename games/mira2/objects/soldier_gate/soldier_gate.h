// The soldier gate: an invisible doorway on the map that sends out waves of
// running foot soldiers while it is on screen. Each runner rushes out with a
// companion picture at its side and a dust trail, then becomes an ordinary
// foot soldier of its type. Also the scenery pieces of the same stretch:
// map-fixed props that leave when they scroll off at the left, and still
// pictures.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamGate = 410;
constexpr int16_t kParamRunnerCompanion = 411;
constexpr int16_t kParamRunner = 412;
constexpr int16_t kParamGateDust = 415;
constexpr int16_t kParamGateProp = 420;
constexpr int16_t kParamGateStill = 430;

constexpr uint8_t kGateDone = 69;
constexpr uint8_t kRunnerRushing = 83;
constexpr uint8_t kRunnerRushFrames = 60;
constexpr uint16_t kGateRestWait = 300;
constexpr int kGateProps = 9;

struct [[gnu::may_alias]] GateWork {
    uint8_t waves_left;
    uint8_t facing;    // 'R' or 'L'
    uint8_t done;      // 69 after the last wave
    uint8_t released;  // soldiers of the current wave
    uint8_t side;      // 'C' before the first soldier, then 'U' or 'D'
    uint8_t unused;
    uint16_t wait;
};
struct [[gnu::may_alias]] RunnerWork {
    uint8_t facing;
    uint8_t rushing;    // 83 while running out
    uint8_t rush_left;  // 60 at the start
    uint8_t type_code;  // 0, 4 or 8 for soldier types A, B, C
    console::Ref32<GameObject> companion;
};
struct [[gnu::may_alias]] RunnerCompanionWork {
    console::Ref32<GameObject> runner;
};

GateWork& gate_work(GameObject& o);
RunnerWork& runner_work(GameObject& o);

extern const ObjectDescriptor gate_kind, runner_kind, runner_companion_kind, gate_dust_kind;
extern const ObjectDescriptor gate_prop_kinds[kGateProps], gate_still_kind;
// Waves a cycle by the random word's low byte & 3; the type code by its high
// byte & 15.
extern const uint8_t gate_wave_counts[4];
extern const uint8_t gate_type_codes[16];

// Spawn-list routines.
void gate_spawn_right(const uint8_t* record);
void gate_spawn_left(const uint8_t* record);
GameObject* gate_init(uint8_t facing);
void prop_init(GameObject& o, const ObjectDescriptor& d);
void still_init(GameObject& o, ScriptPos script);
template <int N>
void prop_spawn_n(const uint8_t* record);  // prop_spawn_1 .. _9: N 0-8
void still_spawn_1(const uint8_t* record);
void still_spawn_2(const uint8_t* record);

// Handlers.
void gate_arm(GameObject& g);
void gate_watch(GameObject& g);
void runner_hit(GameObject& r);
void runner_companion_step(GameObject& c);
void prop_step(GameObject& o);

// The releases: 1 when a runner was made.
int gate_release_first(GameObject& g);
int gate_release_next(GameObject& g);
void gate_setup_runner(GameObject& g, GameObject& runner, GameObject& companion);
void gate_continue(GameObject& g, ScriptPos pos);

// Script calls.
void gate_release_call(GameObject& g, ScriptPos pos);
void gate_wave_end_call(GameObject& g, ScriptPos pos);
void runner_rush_call(GameObject& r, ScriptPos pos);
void runner_become_a(GameObject& r, ScriptPos pos);
void runner_become_b(GameObject& r, ScriptPos pos);
void runner_become_c(GameObject& r, ScriptPos pos);

}  // namespace mira2
