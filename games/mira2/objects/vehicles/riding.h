// Vehicles and riding: the per-frame step of a player who rides (the seat
// dispatch, driving vehicles A, B and C with their probes, running enemies
// over and bouncing off solid objects, the body's movement on screen; the
// gunner's and turret gunner's seats; vehicle D's decay; the carriers), the
// vehicle's loss or hit, and the riders thrown off.
//
// A vehicle is a group of pool-A slots of another family (body, hull,
// turret, markers); the rider's vehicle reference names the body, whose work
// area (rideable.h) names its riders and parts.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/vehicles/vehicle_tables.h"
#include "games/mira2/objects/shots/player_shot.h"

namespace mira2 {

// Ride kinds.
constexpr uint8_t kRideVehicleA = 14, kRideVehicleB = 15, kRideCarrier = 16, kRideCarrier17 = 17,
                  kRideVehicleC = 18, kRideCarrier19 = 19, kRideCarrier20 = 20, kRideVehicleD = 21;
constexpr uint8_t kVehicleFlash = 5;
constexpr uint8_t kVehicleHitTimer = 10;
constexpr int kDecayFrames = 20;  // vehicle D: 2 hit points every 20 frames

// Called by player_update for riders: the step of the ride kind.
void ride_step(PlayerState& player, PlayerShot* shots);

void ride_vehicle_a(PlayerState& player, PlayerShot* shots);
void ride_vehicle_b(PlayerState& player, PlayerShot* shots);
void ride_vehicle_c(PlayerState& player, PlayerShot* shots);
void ride_vehicle_d(PlayerState& player, PlayerShot* shots);
void ride_carrier_step(PlayerState& player, PlayerShot* shots);
void ride_carrier_step_b(PlayerState& player, PlayerShot* shots);

// The seats' steps.
void vehicle_a_drive(PlayerState& driver);
void vehicle_b_drive(PlayerState& driver);
void vehicle_c_drive(PlayerState& driver);
void vehicle_d_drive(PlayerState& driver);
void vehicle_gunner_step(PlayerState& gunner);
void vehicle_turret_step(PlayerState& gunner);
void vehicle_passenger_step(PlayerState& rider);

// The body's movement: boxes by heading, the move by the driver's velocity
// within the kind's limits (the scroll pushed at the edges), the body's
// script by heading, the driver at its seat.
void vehicle_a_move(PlayerState& driver);
void vehicle_b_move(PlayerState& driver);
void vehicle_c_move(PlayerState& driver);

void vehicle_run_over(GameObject& vehicle, GameObject& object, PlayerState& rider);
// `object`: what the vehicle touched (an object or a player).
void vehicle_bounce(GameObject& vehicle, const ObjectHead& object, PlayerState& rider);

// The vehicle's loss or hit: 1 while riding goes on, 0 when the vehicle is
// lost (its riders are thrown off).
int vehicle_lost_a(PlayerState& rider);
int vehicle_lost_b(PlayerState& rider);
int vehicle_lost_c(PlayerState& rider);
int vehicle_lost_d(PlayerState& rider);
void rider_eject(PlayerState& player);
// Vehicle C on land: the rider walks on.
void vehicle_c_land(PlayerState& rider);

// The frame of the rider's seat for its aim (the players' display step).
void rider_frame_show(PlayerState& player);
// The whole-pixel position of the ridden vehicle; 0 when none.
int32_t ridden_vehicle_position(const PlayerState& player, int16_t* x, int16_t* y);

}  // namespace mira2
