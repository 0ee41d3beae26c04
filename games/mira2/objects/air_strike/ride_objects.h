// Objects of the later stages: the vehicle the players ride in stage index 4
// (the stage 4 events start and steer it through the work block's
// ridden-vehicle reference), that stage's air-strike controller, which on
// stage switch 2 launches five rockets that come back down around the ridden
// vehicle, an animated decoration, and the timed barrier of stage index 5
// that fires when a player comes close.
#pragma once
#include <cstdint>

#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kRiddenVehicleParam = 120, kRiddenVehicleRearParam = 121;
constexpr int16_t kAirStrikeParam = 110, kStrikeRocketParam = 111, kRocketTrailParam = 112;
constexpr int16_t kDecoration130Param = 130;
constexpr int16_t kTimedBarrierParam = 100, kPylonLowerParam = 101, kPylonUpperParam = 102;

constexpr uint8_t kStrikeAttacking = 'A';
constexpr uint8_t kRocketDiveFlags = 33;
constexpr uint8_t kBarrierArmedFlags = 27, kBarrierSafeFlags = 31;

extern const ObjectDescriptor ridden_vehicle_kind, ridden_vehicle_rear_kind;
extern const ObjectDescriptor air_strike_kind, strike_rocket_kind, rocket_trail_kind, decoration_130_kind;
extern const ObjectDescriptor timed_barrier_kind, pylon_kinds[2];
extern const OffsetPair strike_launch_offsets[5];
extern const OffsetPair strike_reentry_offsets[4][5];  // by pattern, by launch number
extern const OffsetPair pylon_offsets[2];

// The controller's work bytes and the rocket's work area.
enum AirStrikeByte : int { kStrikeAttack, kStrikeCount };
struct [[gnu::may_alias]] StrikeRocketWork {
    uint8_t launch;      // 0-4
    uint8_t trails;      // trail puffs left behind so far
    uint8_t age;         // frames flown
    uint8_t unused;
    int16_t reentry_x;   // whole pixels: the dive ends left of it
};
StrikeRocketWork& strike_rocket_work(GameObject& rocket);

// The ridden vehicle: the pair (body, second record 64 px to its left) at
// the spawn point; the body becomes the work block's ridden vehicle.
void spawn_ridden_vehicle(const uint8_t* record);
// The body the work block names, while its slot still holds it; else null.
GameObject* ridden_vehicle_body();
int ridden_vehicle_run(GameObject& o);

void decoration_130_spawn(const uint8_t* record);

// The air strike.
void spawn_air_strike(const uint8_t* record);
int air_strike_run(GameObject& o);
void air_strike_launch(GameObject& o, ScriptPos pos);
int strike_rocket_run(GameObject& o);
int strike_rocket_dive(GameObject& o);
int strike_rocket_hit(GameObject& o);

// The timed barrier and its two pylons: three consecutive slots among the
// first 38 of pool A, or nothing.
void spawn_barrier(const uint8_t* record);
int barrier_watch(GameObject& o);
void barrier_arm(GameObject& o, ScriptPos pos);
void barrier_disarm(GameObject& o, ScriptPos pos);
void barrier_rewatch(GameObject& o, ScriptPos pos);

}  // namespace mira2
