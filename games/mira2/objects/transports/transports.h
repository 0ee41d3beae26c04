// The transports the players board: a body and a second sprite placed by the
// spawn list, boardable as a carrier (the body's contact kind, is_item, is a
// carrier kind: boarding and riding are objects/items/ and objects/vehicles/),
// and the stage events of the boarding: the departure once every player in
// play rides, the velocity, the arrival that parks the transport in plane A's
// map and lets the players off; and the stage-4 events of the ridden vehicle.
#pragma once
#include <cstdint>
#include <span>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int16_t kParamTransportA = 200;  // and 201 its second sprite
constexpr int16_t kParamTransportB = 210;  // and 211
constexpr int16_t kParamTransportC = 220;  // and 221
constexpr uint8_t kContactTransportA = 20, kContactTransportB = 19, kContactTransportC = 17;
constexpr uint8_t kRideExposed = 'A';
constexpr int kSoundVehicleMusic = 16;
constexpr int kStuckKillsRiding = 50;
constexpr int16_t kHintTaskSlot = 9;

// A transport's kind: descriptors, second sprite's offset, exit handler and
// the reach of its exit (x + reach turning negative).
struct TransportKind {
    int16_t param;
    int16_t second_dx, second_dy;
    uint32_t exit_handler;
    int16_t exit_reach;
};
extern const TransportKind transport_kinds[3];
extern const ObjectDescriptor transport_body_kinds[3], transport_second_kinds[3];

// The parked transport's record in plane A's map: its map position, then the
// cell block written with map_stamp_tiles_at_home.
struct ParkedTransport {
    int16_t map_x, map_y;
    MapStampBlock cells;
};
// By the contact kind read at the arrival: 20, 19, any other.
const ParkedTransport& parked_transport(uint8_t contact_kind);

// The current transport (the body the spawn list placed last), while its
// slot still holds one; else null.
GameObject* current_transport();
// The transport's moving flag (0 or 0x88), kept with the riders' words in
// its body, where boarding clears it.
uint8_t& transport_moving(GameObject& body);
// The exit handler the spawner kept, installed on arrival.
uint32_t transport_exit_handler(const GameObject& body);

// Boarding is complete: a player in play, and every player in play riding a
// carrier ('R') carried on it ('A').
bool boarding_complete();

// Spawn routines.
void spawn_transport_a(const uint8_t* record);
void spawn_transport_b(const uint8_t* record);
void spawn_transport_c(const uint8_t* record);

// Handlers.
void transport_b_run(GameObject& body);
void transport_a_exit(GameObject& body);
void transport_b_exit(GameObject& body);
void transport_c_exit(GameObject& body);

// Stage events.
int ev_transport_depart(const uint8_t* record = nullptr);
int ev_transport_velocity(const uint8_t* record = nullptr);
int ev_transport_arrive(const uint8_t* record = nullptr);
int ev_vehicle_depart(const uint8_t* record = nullptr);
int ev_vehicle_velocity(const uint8_t* record = nullptr);
int ev_riders_off(const uint8_t* record = nullptr);

}  // namespace mira2
