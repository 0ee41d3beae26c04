// Small routines the riding code's steps share.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/vehicles/vehicle_tables.h"

namespace mira2 {

// A velocity's move in 16.16 (1/256 pixel a frame times 256).
constexpr int32_t velocity_step(int16_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int32_t>(v)) << 8); }

// The body the rider's reference names while its slot is in use; else null.
GameObject* ride_body(const PlayerState& rider);

// One step (mod 32) of `direction` toward `target`, the shorter way (bit 4 of
// the difference chooses the sense; equal: nothing).
uint8_t turn_toward(uint8_t direction, uint8_t target);

// The octant (0 right .. 7 up-right) of a velocity, or of the heading when
// it is 0.
int motion_octant(int16_t vx, int16_t vy, uint8_t heading);

// The box of `centre` and `block` half sizes placed on the body: the first
// player or pool-A object it touches, the vehicle's own riders and parts
// left out (with the slot after the body when that is its hull); null when
// none. `is_player` tells which.
ObjectHead* vehicle_front_contact(GameObject& body, Pair16 centre, Pair16 block, bool hull_after, bool& is_player);
// A solid point (map_solid_at) among the body's probe points.
bool vehicle_probe_solid(GameObject& body, const Pair16* points, int count);

// The rider's velocity to 0 and the acceleration step 0.
void vehicle_stop(PlayerState& driver);

// The body moved by the driver's velocity and held inside `limits`, with the
// players' scroll_limits bits and scroll pushes at the edges; the bounce
// ends at an edge.
void vehicle_body_move(GameObject& body, PlayerState& driver, const ScreenLimits& limits);

// The player placed at the body plus its seat's offset by heading, in `layer`.
void rider_place(PlayerState& rider, const GameObject& body, int seat, uint8_t layer);

// The body's script follows the heading and whether it moves.
void vehicle_body_show(GameObject& body, PlayerState& driver, bool moving);

}  // namespace mira2
