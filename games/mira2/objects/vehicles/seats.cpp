// The seat dispatch, the gunner's and turret gunner's seats of vehicle A,
// vehicle B's passengers, vehicle D, the carriers, and what the players'
// display and entry read of a rider.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/crash/mega_crash.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/shots/weapons.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/players/players.h"
#include "games/mira2/objects/vehicles/ride_helpers.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/objects/vehicles/riding.h"
#include "games/mira2/objects/vehicles/vehicle_weapons.h"

namespace mira2 {

namespace {

constexpr int kGunnerTurnFrames = 2;  // the gunner's aim turns every third frame
constexpr int kTurretTurnFrames = 4;  // the turret turns on every fourth frame
// Units are 32nds of a turn: from straight ahead to the end of the reach takes 8 / 2 = 4 steps, or
// 16 frames with the button held.
constexpr int kTurretStep = 2;
constexpr int kTurretReach = 8;
constexpr uint8_t kButtonDown = 0x04, kButtonUp = 0x08;

}  // namespace

void ride_step(PlayerState& p, PlayerShot* shots) {
    switch (p.ride_kind) {
        case kRideVehicleA: ride_vehicle_a(p, shots); break;
        case kRideVehicleB: ride_vehicle_b(p, shots); break;
        case kRideCarrier: ride_carrier_step(p, shots); break;
        case kRideCarrier17:
        case kRideCarrier19:
        case kRideCarrier20: ride_carrier_step_b(p, shots); break;
        case kRideVehicleC: ride_vehicle_c(p, shots); break;
        case kRideVehicleD: ride_vehicle_d(p, shots); break;
        default: break;
    }
}

// A rider whose vehicle is gone (its slot freed by its family) is thrown off.
static bool vehicle_present(PlayerState& p) {
    // False means the rider has already been ejected, so the caller returns without running a
    // seat's step.
    if (ride_body(p)) return true;
    rider_eject(p);
    return false;
}

void ride_vehicle_a(PlayerState& p, PlayerShot* shots) {
    if (!vehicle_present(p)) return;
    switch (p.seat) {
        case 0:
            vehicle_a_drive(p);
            vehicle_a_shell_weapon(p, shots);
            break;
        case 1:
            vehicle_gunner_step(p);
            vehicle_gunner_weapon(p, shots);
            break;
        default:
            vehicle_turret_step(p);
            vehicle_turret_weapon(p, shots);
            break;
    }
}

void ride_vehicle_b(PlayerState& p, PlayerShot* shots) {
    if (!vehicle_present(p)) return;
    if (p.seat == 0) {
        vehicle_b_drive(p);
        vehicle_b_rocket_weapon(p, shots);
    } else {
        vehicle_passenger_step(p);
        player_weapon_step(p, shots);
    }
}

void ride_vehicle_c(PlayerState& p, PlayerShot* shots) {
    if (!vehicle_present(p)) return;
    vehicle_c_drive(p);
    vehicle_c_twin_weapon(p, shots);
}

void ride_vehicle_d(PlayerState& p, PlayerShot* shots) {
    if (!vehicle_present(p)) return;
    vehicle_d_drive(p);
    vehicle_d_weapon(p, shots);
}

void vehicle_gunner_step(PlayerState& g) {
    GameObject* body = ride_body(g);
    if (!body) return;
    RideableWork& w = rideable_work(*body);
    // The flag lives in the body's work area, so the marker part is freed once per vehicle, not
    // once for each gunner who boards.
    if (w.gunner_ready == 0) {
        w.gunner_ready = kGameTrue;
        if (GameObject* m = w.marker_part.get()) obj_free(*m);
    }
    ++g.ride_turn;
    if ((g.buttons & 0x0F) != 0) {
        g.direction = pad_direction(g.buttons);
        // direction jumps to the pad at once while aim follows by one unit every third frame, so
        // half a turn (16 units) takes about 48 frames.
        if (g.ride_turn > kGunnerTurnFrames) {
            g.ride_turn = 0;
            g.aim = turn_toward(g.aim, g.direction);
        }
    }
    // Has to come before rider_place, which picks the seat's offset by last_direction.
    g.last_direction = body->direction;
    rider_place(g, *body, 1, 2);
    g.rider_frames = kRiderFramesGunner;
}

void vehicle_turret_step(PlayerState& g) {
    GameObject* body = ride_body(g);
    if (!body) return;
    RideableWork& w = rideable_work(*body);
    // The byte holds a signed value: 0xF8 is -8. Read as unsigned it would be 248, and the clamp
    // below would throw the turret to the opposite end.
    int offset = static_cast<int8_t>(w.turret_offset);
    if (g.buttons & (kButtonDown | kButtonUp)) {
        if (++w.turret_turn >= kTurretTurnFrames) {
            w.turret_turn = 0;
            offset += (g.buttons & kButtonDown) ? kTurretStep : -kTurretStep;
            if (offset > kTurretReach) offset = kTurretReach;
            if (offset < -kTurretReach) offset = -kTurretReach;
        }
    } else {
        // Letting go starts the count over, so a new press waits until its fourth frame for the
        // first step.
        w.turret_turn = 0;
    }
    w.turret_offset = static_cast<uint8_t>(offset);
    // The offset is relative to the body, so the turret turns with it even when no button is held:
    // body 30 and offset 8 give 38 & 31 = 6.
    const uint8_t direction = static_cast<uint8_t>((body->direction + offset) & 31);
    if (GameObject* t = w.turret.get()) {
        t->handler_active = t->handler_other = kHandlerAnimStep;
        t->flags |= kObjFollowsMap;
        t->layer = 3;
        // The stored value is direction + 1, so a 0 never matches and forces the first script.
        // Later the script is set only on a change, so its animation is not restarted each frame.
        if (w.turret_shown != direction + 1) {
            w.turret_shown = static_cast<uint8_t>(direction + 1);
            t->direction = direction;
            t->script = turret_script(direction);
            t->anim_timer = 1;
        }
    }
    g.aim = direction;
    g.last_direction = body->direction;
    rider_place(g, *body, 2, 3);
    g.rider_frames = kRiderFramesTurret;
}

void vehicle_passenger_step(PlayerState& p) {
    GameObject* body = ride_body(p);
    if (!body) return;
    if ((p.buttons & 0x0F) != 0) p.direction = pad_direction(p.buttons);
    p.last_direction = body->direction;
    rider_place(p, *body, p.seat, 2);
    p.rider_frames = kRiderFramesGunner;
}

namespace {

int16_t clamp16(int v, int lo, int hi) { return static_cast<int16_t>(v < lo ? lo : v > hi ? hi : v); }

// The rider walks about on the carrier instead of holding a seat: the pad sets a velocity, and the
// new position is then held in a window around the carrier and inside the screen limits. States
// other than normal and dying skip the step.
void carrier_step(PlayerState& p, PlayerShot* shots) {
    GameObject* carrier = ride_body(p);
    if (!carrier) {
        rider_eject(p);
        return;
    }
    if (p.head.state == kPlayerDying) {
        // A dying rider drifts at the carrier's velocity, and the entry position is updated with
        // it, so it stays with the carrier and not where the rider fell.
        p.head.x += velocity_step(carrier->vx);
        p.head.y += velocity_step(carrier->vy);
        game_state.player_words.entry_x = whole_pixels(p.head.x);
        game_state.player_words.entry_y = whole_pixels(p.head.y);
        return;
    }
    if (p.head.state != kPlayerNormal) return;
    const uint8_t index = p.buttons & 0x0F;
    if (index != 0) {
        // Saved before direction is overwritten, so last_direction keeps the heading from before
        // this frame's input.
        p.last_direction = p.direction;
        p.standing = 0;
        p.direction = pad_direction(p.buttons);
        const Pair16 s = land_speeds[p.speed_class & 3];
        static constexpr int8_t kSign[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
        const int o = p.direction / 4 & 7;
        // Odd octants are diagonals and use s.y on both axes; straight ones use s.x. Direction 12
        // gives octant 3, which is left and down.
        const int16_t speed = (o & 1) ? s.y : s.x;
        p.vx = static_cast<int16_t>(kSign[o][0] * speed);
        p.vy = static_cast<int16_t>(kSign[o][1] * speed);
    } else {
        p.standing = kGameTrue;
        p.anim_step = 0;
        p.vx = p.vy = 0;
    }
    // A crash pose holds the player in place, while the facing set above stays.
    if (p.crash_pose != 0) p.vx = p.vy = 0;
    p.head.x += velocity_step(p.vx);
    p.head.y += velocity_step(p.vy);
    const ScreenLimits& win = carrier_window(p.ride_kind);
    const int cx = whole_pixels(carrier->head.x), cy = whole_pixels(carrier->head.y);
    // The carrier's window comes first and the screen limits last, so the screen wins where the
    // two disagree. The carrier's own motion is not added here; it reaches a walking rider when an
    // edge of the window pushes.
    int x = clamp16(whole_pixels(p.head.x), cx + win.x_min, cx + win.x_max);
    int y = clamp16(whole_pixels(p.head.y), cy + win.y_min, cy + win.y_max);
    x = clamp16(x, kLimitsCarried.x_min, kLimitsCarried.x_max);
    y = clamp16(y, kLimitsCarried.y_min, kLimitsCarried.y_max);
    // Written back only when clamped, because fixed_pixels has no fraction: at velocity 128, half
    // a pixel a frame, rewriting every frame would keep the player from ever moving right or down.
    if (x != whole_pixels(p.head.x)) p.head.x = fixed_pixels(x);
    if (y != whole_pixels(p.head.y)) p.head.y = fixed_pixels(y);
    player_weapon_step(p, shots);
    mega_crash_check(p);
}

}  // namespace

// Both names run the same step; the ride kinds differ in it through carrier_window.
void ride_carrier_step(PlayerState& p, PlayerShot* shots) { carrier_step(p, shots); }
void ride_carrier_step_b(PlayerState& p, PlayerShot* shots) { carrier_step(p, shots); }

void rider_frame_show(PlayerState& p) {
    const RiderFrame f = rider_frame(p.rider_frames, p.aim);
    p.sprite = f.sprite;
    // The low byte of frame_attr survives, and the frame's attributes are laid over it.
    p.frame_attr = static_cast<uint16_t>(f.attr | (p.frame_attr & 0xFF));
}

// Either pointer may be null, and neither target is written when the result is 0.
int32_t ridden_vehicle_position(const PlayerState& p, int16_t* x, int16_t* y) {
    const GameObject* body = ride_body(p);
    if (!body) return 0;
    if (x) *x = whole_pixels(body->head.x);
    if (y) *y = whole_pixels(body->head.y);
    return 1;
}

}  // namespace mira2
