// Boarding: the effect routines of the vehicles (kinds 14, 15, 18, 21),
// boarded after 20 frames of unbroken contact, and of the carriers (16, 17,
// 19, 20), boarded at the first touch. The rider's fields are set here; the
// riding code (objects/vehicles/) takes over from the next frame.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/items/items.h"
#include "games/mira2/objects/vehicles/rideable.h"

namespace mira2 {

namespace {

constexpr int kBoardVibration = 7;
// Nonzero, so obj_player_hit charges contacts to the rider's own health and not to vehicle_hp.
constexpr uint8_t kCarrierExposed = 65;

// kA and kB share numbered seats, the two carriers leave the rider exposed, and kC and kD take a
// single rider.
enum class Board { kA, kB, kCarrier, kCarrierB, kC, kD };

// Steps 1 and 2: 1 when the player may board now.
bool board_ready(Board kind, GameObject& v, PlayerState& p) {
    if (kind == Board::kCarrier || kind == Board::kCarrierB) {
        if (p.riding == 0) return true;
        // Already riding: the carrier carries the player along this frame.
        p.head.x += static_cast<int32_t>(static_cast<uint32_t>(static_cast<int32_t>(v.vx)) << 8);
        // Velocities count 1/256 pixel and positions 1/65536, so 256 shifted by 8 adds one pixel.
        // The shift is done unsigned because the velocity may be negative.
        p.head.y += static_cast<int32_t>(static_cast<uint32_t>(static_cast<int32_t>(v.vy)) << 8);
        return false;
    }
    if (p.riding != 0) return false;
    // Only flags the contact for this frame; board_count is compared here but not advanced. It
    // must equal kBoardFrames exactly.
    p.board_touch = kPlayerBoardTouch;
    return p.board_count == kBoardFrames;
}

// Step 4's fields common to every kind.
void rider_fields(PlayerState& p, GameObject& v, uint8_t kind) {
    p.riding = kPlayerRiding;
    // Cleared so that the next boarding has to build up its contact from zero.
    p.board_touch = p.board_count = 0;
    p.crash_pose = 0;
    p.aim = 0;
    p.fire_timer = 0;
    p.flame_on = 0;
    p.ride_work[0] = p.ride_work[1] = 0;
    p.ride_accel = p.ride_turn = 0;
    p.rider_frames = 0;
    p.ride_moving = p.ride_hold = p.ride_bounce = 0;
    p.ride_kind = kind;
    ridden_vehicle_set(p, &v);
}

void scene_slot_hide(const PlayerState& p) {
    // The remainder keeps the index inside the slot array.
    scene_slots(game_state.objects)[p.player_index % kSceneSlots].layer = 255;
}

void handlers_play_script(GameObject& o) { o.handler_active = o.handler_other = kHandlerAnimStep; }

void heading_taken(PlayerState& p, const GameObject& v) { p.direction = p.last_direction = v.direction; }

// Returns 0 on each path, whether or not the player got on. Nothing but the contact flag or the
// carrier's movement is changed until both the readiness and the seat tests have passed.
int board(Board kind, GameObject& v, PlayerState& p) {
    if (!board_ready(kind, v, p)) return 0;
    RideableWork& w = rideable_work(v);
    // A vehicle with all its seats taken takes no more riders.
    if ((kind == Board::kA || kind == Board::kB) && w.seats_taken >= kVehicleSeats) return 0;
    vibrate_player(&p, 0, kBoardVibration);
    // Must run before the switch: the kind is read from is_item, which the kC and kD branch sets
    // to 0.
    rider_fields(p, v, v.is_item);
    switch (kind) {
        case Board::kA:
        case Board::kB: {
            // Taken before seats_taken is raised, so the first rider gets seat 0 and the second
            // seat 1; the marker and the holder use the same index.
            const uint8_t seat = w.seats_taken;
            p.seat = seat;
            heading_taken(p, v);
            // With both widths at 0, touches() finds no contact for the rider, neither with
            // bullets nor with other objects.
            p.touch_w = p.touch_h = 0;
            p.shot_w = p.shot_h = 0;
            p.vehicle_hp = kind == Board::kA ? 48 : 80;
            p.ride_exposed = 0;
            scene_slot_hide(p);
            // The gun object is freed when the second rider gets on, if it is there.
            if (kind == Board::kA && seat == 1 && w.gun) obj_free(*w.gun);
            ++w.seats_taken;
            if (GameObject* m = w.marker[seat].get()) {
                if (kind == Board::kA)
                    m->layer = 255;
                else
                    obj_free(*m);
            }
            w.seat_holder[seat] = &p;
            w.ridden = kPlayerRiding;
            // The vehicle now just plays its script. For kA the neighbouring slot gets the same
            // treatment, except when the body is in the pool's last slot, where the neighbour
            // would lie outside the pool.
            handlers_play_script(v);
            // The wreck's hull is the slot after its body.
            if (kind == Board::kA && &v >= game_state.objects.pool_a && &v < game_state.objects.pool_a + kPoolASlots - 1)
                handlers_play_script(*(&v + 1));
            break;
        }
        case Board::kCarrier:
        case Board::kCarrierB:
            p.seat = 0;
            p.direction = p.last_direction = 0;
            // Not drawn on while ride_exposed is set. is_item is kept too, so later contacts still
            // reach board_ready, which moves the rider along.
            p.vehicle_hp = 0;
            p.ride_exposed = kCarrierExposed;
            w.ridden = kPlayerRiding;
            if (kind == Board::kCarrierB) w.transport_moving = 0;
            break;
        case Board::kC:
        case Board::kD:
            p.seat = 0;
            heading_taken(p, v);
            if (kind == Board::kC) {
                p.touch_w = p.touch_h = 0;
                // The touch box is off but the shot box is 16 by 16, so among objects only bullets
                // can reach this rider.
                p.shot_w = p.shot_h = 16;
                p.vehicle_hp = 48;
            } else {
                // The player is put exactly on the vehicle; the other kinds leave the position as
                // it was at contact.
                p.head.x = v.head.x;
                p.head.y = v.head.y;
                p.vehicle_hp = 64;
            }
            p.ride_exposed = 0;
            scene_slot_hide(p);
            p.splash.state = 0;
            if (GameObject* m = w.marker[0].get()) {
                if (kind == Board::kC)
                    m->layer = 255;
                else
                    obj_free(*m);
            }
            w.seat_holder[0] = &p;
            // From here on obj_player_hit no longer takes the vehicle for an item, so nobody else
            // can board. kA and kB keep the value, which lets a second rider in.
            v.is_item = 0;
            w.ridden = kPlayerRiding;
            handlers_play_script(v);
            break;
    }
    return 0;
}

}  // namespace

int board_vehicle_a(int, GameObject& v, PlayerState& p) { return board(Board::kA, v, p); }
int board_vehicle_b(int, GameObject& v, PlayerState& p) { return board(Board::kB, v, p); }
int board_carrier(int, GameObject& v, PlayerState& p) { return board(Board::kCarrier, v, p); }
int board_carrier_b(int, GameObject& v, PlayerState& p) { return board(Board::kCarrierB, v, p); }
int board_vehicle_c(int, GameObject& v, PlayerState& p) { return board(Board::kC, v, p); }
int board_vehicle_d(int, GameObject& v, PlayerState& p) { return board(Board::kD, v, p); }

}  // namespace mira2
