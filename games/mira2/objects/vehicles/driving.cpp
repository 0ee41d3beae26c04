// Driving vehicles A, B, C and D: the heading, the acceleration, the probes
// ahead (walls, enemies run over, solid objects bounced off), and the body's
// movement on screen.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/players/players.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/vehicles/ride_helpers.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/objects/vehicles/riding.h"
#include "shell/save/system_data.h"

namespace mira2 {

namespace {

constexpr int kTurnFrames = 2;  // the heading turns once the counter passes this

// Steps 1 and 2: the loss or hit check (0: nothing more this frame), then
// the state timer.
bool drive_begins(PlayerState& d, int (*lost)(PlayerState&)) {
    if (d.head.state != kPlayerNormal && lost(d) == 0) return false;
    if (d.state_timer != 0) --d.state_timer;
    return true;
}

// Step 3: the turn toward the pad's direction every third frame and the hold
// counter. True while a direction is held.
bool drive_steer(PlayerState& d) {
    ++d.ride_turn;
    const uint8_t index = d.buttons & 0x0F;
    if (index == 0) {
        d.ride_hold = 0;
        return false;
    }
    if (d.ride_bounce == 0 && d.ride_turn > kTurnFrames) {
        d.ride_turn = 0;
        d.last_direction = turn_toward(d.last_direction, pad_direction(d.buttons));
    }
    if (d.ride_hold < kAccelHoldFrames) ++d.ride_hold;
    return true;
}

// Step 4: the acceleration after 10 held frames, the deceleration otherwise.
void drive_speed(PlayerState& d, bool held) {
    const int i = d.last_direction / 2 & 15;
    if (held && d.ride_hold >= kAccelHoldFrames && d.ride_bounce == 0) {
        if (d.ride_accel < kAccelTopStep) ++d.ride_accel;
        if (d.ride_accel >= kAccelTopStep) {
            d.vx = vehicle_full_speed[i].x;
            d.vy = vehicle_full_speed[i].y;
        } else {
            d.vx = static_cast<int16_t>(d.vx + vehicle_accel[i].x);
            d.vy = static_cast<int16_t>(d.vy + vehicle_accel[i].y);
        }
        return;
    }
    if (d.ride_accel != 0) --d.ride_accel;
    if (d.ride_accel == 0) {
        d.vx = d.vy = 0;
        d.ride_bounce = 0;
        return;
    }
    const Pair16 a = vehicle_accel[d.ride_bounce != 0 ? (i + 8) & 15 : i];
    d.vx = static_cast<int16_t>(d.vx - a.x);
    d.vy = static_cast<int16_t>(d.vy - a.y);
}

bool moving(const PlayerState& d) { return d.vx != 0 || d.vy != 0; }

// What the front box touched: a counted enemy is run over (while moving, or
// always), a solid object bounced off (or, without bounce, the vehicle
// stops), anything else stops it.
enum class Touch { kStop, kBounce };
void front_touch(GameObject& body, PlayerState& d, ObjectHead* hit, bool is_player, bool run_over_always,
                 Touch solid_object, Touch other) {
    if (!hit) return;
    GameObject* o = is_player ? nullptr : reinterpret_cast<GameObject*>(hit);
    if (o && (o->flags & kObjCountedEnemy)) {
        if (run_over_always || moving(d)) vehicle_run_over(body, *o, d);
        return;
    }
    const Touch t = o && o->flag39 == kGameTrue ? solid_object : other;
    if (t == Touch::kBounce) {
        if (d.ride_bounce == 0) vehicle_bounce(body, *hit, d);
        return;
    }
    vehicle_stop(d);
}

// The probes of a table entry: a solid point stops the vehicle; otherwise
// the front box decides (front_touch).
void probes_ahead(GameObject& body, PlayerState& d, const VehicleProbes& pr, bool hull_after, bool run_over_always,
                  Touch solid_object) {
    if (vehicle_probe_solid(body, pr.points, pr.count)) {
        vehicle_stop(d);
        return;
    }
    bool is_player = false;
    ObjectHead* hit = vehicle_front_contact(body, pr.box_centre, pr.block, hull_after, is_player);
    front_touch(body, d, hit, is_player, run_over_always, solid_object, Touch::kStop);
}

// The rider's box while riding: half size `size` at its position.
void rider_box(PlayerState& d, int16_t size) {
    d.touch_dx = d.touch_dy = 0;
    d.touch_w = d.touch_h = size;
}

void body_boxes_by_heading(GameObject& body, const PlayerState& d) {
    const Pair16 b = vehicle_body_box[d.last_direction / 2 & 15];
    body.touch_w = body.block_w = b.x;
    body.touch_h = body.block_h = b.y;
}

}  // namespace

void vehicle_a_drive(PlayerState& d) {
    GameObject* body = ride_body(d);
    if (!body || !drive_begins(d, vehicle_lost_a)) return;
    const bool held = drive_steer(d);
    drive_speed(d, held);
    probes_ahead(*body, d, vehicle_a_probes[motion_octant(d.vx, d.vy, d.last_direction)], true, false, Touch::kBounce);
    vehicle_a_move(d);
}

void vehicle_c_drive(PlayerState& d) {
    GameObject* body = ride_body(d);
    if (!body || !drive_begins(d, vehicle_lost_c)) return;
    const bool held = drive_steer(d);
    drive_speed(d, held);
    const Pair16 ahead = vehicle_c_ahead[motion_octant(d.vx, d.vy, d.last_direction)];
    uint8_t centre_out = 0, ahead_out = 0;
    body->probe_dx = body->probe_dy = 0;
    const uint8_t centre_wall = map_block_at(*body, centre_out);
    body->probe_dx = ahead.x;
    body->probe_dy = ahead.y;
    const uint8_t ahead_wall = map_block_at(*body, ahead_out);
    if (centre_wall != 0) {
        // Over a wall the point ahead decides alone.
        if (ahead_wall != 0) vehicle_stop(d);
    } else if (centre_out == 0 && ahead_out == 0) {
        vehicle_c_land(d);  // C moves only over bank-1 cells
        return;
    } else {
        bool is_player = false;
        ObjectHead* hit = vehicle_front_contact(*body, {0, 0}, kVehicleCBlock, false, is_player);
        front_touch(*body, d, hit, is_player, false, Touch::kBounce, Touch::kBounce);
    }
    vehicle_c_move(d);
}

void vehicle_b_drive(PlayerState& d) {
    GameObject* body = ride_body(d);
    if (!body || !drive_begins(d, vehicle_lost_b)) return;
    d.touch_w = d.touch_h = 0;
    d.shot_w = d.shot_h = 20;
    if ((d.buttons & 0x0F) != 0) {
        d.last_direction = pad_direction(d.buttons);
        const Pair16 v = vehicle_b_speed[d.last_direction / 4 & 7];
        d.vx = v.x;
        d.vy = v.y;
        probes_ahead(*body, d, vehicle_b_probes[d.last_direction / 4 & 7], false, true, Touch::kStop);
    } else {
        d.vx = d.vy = 0;
    }
    vehicle_b_move(d);
}

void vehicle_d_drive(PlayerState& d) {
    GameObject* body = ride_body(d);
    if (!body || !drive_begins(d, vehicle_lost_d)) return;
    // The field gun's fuel: 2 hit points every 20 frames, touched or not.
    if (++d.ride_accel >= kDecayFrames) {
        d.ride_accel = 0;
        const bool was_low = d.vehicle_hp < 2;
        d.vehicle_hp = static_cast<uint8_t>(was_low ? 0 : d.vehicle_hp - 2);
        if (was_low || d.vehicle_hp == 0) {
            d.head.state = kPlayerDying;
            return;
        }
    }
    ++d.ride_turn;
    if ((d.buttons & 0x0F) != 0 && d.ride_turn > kTurnFrames) {
        d.ride_turn = 0;
        d.last_direction = turn_toward(d.last_direction, pad_direction(d.buttons));
    }
    d.direction = d.last_direction;
    body->direction = d.last_direction;
    rider_box(d, 24);
    vehicle_body_show(*body, d, false);
    rider_place(d, *body, 0, 3);
    d.rider_frames = kRiderFramesDriver;
}

namespace {

// Step 6 after the body's boxes: the rider's box, the move within the
// limits, the body's picture, the driver on its seat.
void body_move_common(GameObject& body, PlayerState& d, const ScreenLimits& limits, int16_t rider_size) {
    rider_box(d, rider_size);
    vehicle_body_move(body, d, limits);
    body.direction = d.last_direction;
    vehicle_body_show(body, d, moving(d));
    rider_place(d, body, 0, 3);
    d.rider_frames = kRiderFramesDriver;
}

}  // namespace

void vehicle_a_move(PlayerState& d) {
    if (GameObject* body = ride_body(d)) {
        body_boxes_by_heading(*body, d);
        body_move_common(*body, d, kLimitsA, 24);
    }
}

void vehicle_c_move(PlayerState& d) {
    if (GameObject* body = ride_body(d)) {
        body_boxes_by_heading(*body, d);
        body_move_common(*body, d, kLimitsC, 24);
    }
}

void vehicle_b_move(PlayerState& d) {
    if (GameObject* body = ride_body(d)) {
        body->touch_w = body->block_w = kVehicleBBodyBox.x;
        body->touch_h = body->block_h = kVehicleBBodyBox.y;
        body_move_common(*body, d, kLimitsB, 32);
    }
}

void vehicle_run_over(GameObject& vehicle, GameObject& object, PlayerState& rider) {
    object.head.state = kObjDestroyed;
    object.killer = 1;
    object.hit_x = whole_pixels(vehicle.head.x);
    object.hit_y = whole_pixels(vehicle.head.y);
    int award = object.score_kind;
    if (cheat_is_on(0) != 0 && game_state.flow.play_state != 0) award += 27;
    score_request(award | (rider.player_index % 3) << 6);
}

void vehicle_bounce(GameObject& vehicle, const ObjectHead& object, PlayerState& rider) {
    rider.ride_bounce = kGameTrue;
    rider.ride_accel = rider.ride_kind == kRideVehicleC ? kBounceStepsC : kBounceSteps;
    const Pair16 v = vehicle_full_speed[direction_to(&object, &vehicle.head) / 2 & 15];
    rider.vx = v.x;
    rider.vy = v.y;
}

}  // namespace mira2
