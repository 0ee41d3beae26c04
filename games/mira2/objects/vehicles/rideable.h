// What a rideable vehicle's body keeps for its riders, in its work area
// (GameObject::area, clear of the last four bytes, a map-bound object's home
// position): the seats taken, the riding mark, the seat holders, the seats'
// board markers and the parts the riding code frees or aims. The vehicle
// families (the carrier wreck, the emplacement, the field gun, the boats and
// transports) fill it when they place a vehicle; boarding and riding read it.
//
// A rider's vehicle reference (PlayerState::vehicle) names the body.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int kVehicleSeats = 3;

struct RideableWork {
    uint8_t seats_taken;       // riders boarded so far; the next rider's seat
    uint8_t ridden;            // 'R' once a player rides it
    uint8_t transport_moving;  // a carrier transport's moving flag (kinds 17, 19, 20)
    uint8_t abandoned;         // 0x88 once vehicle C is left (lost or on land)
    console::Ref32<PlayerState> seat_holder[kVehicleSeats];
    console::Ref32<GameObject> marker[kVehicleSeats];  // the seats' board markers
    console::Ref32<GameObject> gun;          // the carrier wreck's burnt turret
    console::Ref32<GameObject> turret;       // the part the turret gunner aims
    console::Ref32<GameObject> marker_part;  // the body's marker part (the gunner frees it)
    uint8_t turret_offset;     // the turret's offset from the heading, -8..+8 (signed)
    uint8_t turret_turn;       // the turret gunner's turn counter
    uint8_t gunner_ready;      // 0x88 once the gunner freed the marker part
    uint8_t turret_shown;      // the turret's picture: its direction + 1
};
static_assert(sizeof(RideableWork) <= sizeof(GameObject::area) - 4);

inline RideableWork& rideable_work(GameObject& body) { return *reinterpret_cast<RideableWork*>(body.area); }

// The body a rider's reference names, or null; and the reference set.
inline GameObject* ridden_vehicle(const PlayerState& p) {
    return console::Ref32<GameObject>::from_raw(p.vehicle).get();
}
inline void ridden_vehicle_set(PlayerState& p, GameObject* body) { p.vehicle = console::Ref32<GameObject>(body).raw(); }

}  // namespace mira2
