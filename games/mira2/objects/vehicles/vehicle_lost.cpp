// A vehicle's hit or loss (called with the driver when its state is not
// 128), the riders thrown off, and vehicle C reaching land.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/vehicles/ride_helpers.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/objects/vehicles/riding.h"
#include "games/mira2/objects/motion/map_collision.h"

namespace mira2 {

namespace {

constexpr uint8_t kHurtKnockBack = 2;
constexpr int16_t kThrowOff = 8;
// Taken in the order riders are found, not by seat number: riders in seats 0 and 2 alone get the
// first two offsets.
constexpr Pair16 kThrowOffsets[kVehicleSeats] = {{kThrowOff, kThrowOff}, {kThrowOff, -kThrowOff}, {-kThrowOff, kThrowOff}};
constexpr Pair16 kLandingOffsets[5] = {{0, 0}, {24, 0}, {0, 24}, {-24, 0}, {0, -24}};

enum class Lost { kHit, kLost };

// A hit the vehicle took (1), or the start of its loss (0): the body burns.
Lost lost_begin(PlayerState& d, GameObject* body) {
    // Only the dying state means a loss. Any other is a hit: the state returns to normal and
    // riding goes on in the same frame, where drive_begins already takes one off the timer.
    if (d.head.state != kPlayerDying) {
        d.head.state = kPlayerNormal;
        d.state_timer = kVehicleHitTimer;
        if (body) body->flash_timer = kVehicleFlash;
        return Lost::kHit;
    }
    if (body) {
        // The body keeps its slot as a wreck, so its position can still be read while the riders
        // are thrown off.
        body->head.state = kObjDestroyed;
        body->hp &= 0xFF;
        body->anim_timer = 1;
        body->script = vehicle_wreck_script();
    }
    return Lost::kLost;
}

void free_if(GameObject* o) {
    // A part may be absent or freed earlier; the state test keeps its slot from being freed twice.
    if (o && o->head.state != kObjFree) obj_free(*o);
}

void free_next_slot(GameObject& body) {
    // A body in the last pool slot has no slot after it, and the test keeps the access inside the
    // pool.
    if (&body + 1 < game_state.objects.pool_a + kPoolASlots) free_if(&body + 1);
}

// The riders still on the body thrown off, 8 pixels from it, knocked back
// away from it.
void riders_thrown_off(GameObject& body, PlayerState& driver) {
    RideableWork& w = rideable_work(body);
    int n = 0;
    for (int s = 0; s < kVehicleSeats; ++s) {
        PlayerState* p = w.seat_holder[s].get();
        // A seat can still name a player who got off or now rides another body; such a player must
        // not be thrown.
        if (!p || p->riding == 0 || ridden_vehicle(*p) != &body) continue;
        rider_eject(*p);
        p->head.x = body.head.x + fixed_pixels(kThrowOffsets[n].x);
        p->head.y = body.head.y + fixed_pixels(kThrowOffsets[n].y);
        p->hurt_from_x = whole_pixels(body.head.x);
        p->hurt_from_y = whole_pixels(body.head.y);
        ++n;
    }
    // rider_eject has cleared riding for those thrown above, so a seated driver is not ejected
    // twice.
    if (driver.riding != 0) rider_eject(driver);  // a driver the seats do not name
}

void thrown_alone(PlayerState& d, const GameObject& body) {
    rider_eject(d);
    d.hurt_from_x = whole_pixels(body.head.x);
    d.hurt_from_y = whole_pixels(body.head.y);
}

}  // namespace

int vehicle_lost_a(PlayerState& d) {
    GameObject* body = ride_body(d);
    // The 1 lets drive_begins carry on with this frame; the 0 at the end makes the drive step
    // return at once.
    if (lost_begin(d, body) == Lost::kHit) return 1;
    if (body) {
        blast_pair_small3(*body);
        RideableWork& w = rideable_work(*body);
        free_next_slot(*body);
        free_if(w.turret.get());
        free_if(w.marker_part.get());
        for (auto& m : w.marker) free_if(m.get());
        riders_thrown_off(*body, d);
    } else {
        rider_eject(d);
    }
    return 0;
}

int vehicle_lost_b(PlayerState& d) {
    GameObject* body = ride_body(d);
    if (lost_begin(d, body) == Lost::kHit) return 1;
    if (body) {
        sound_cmd_245();
        blast_pair_wide5(*body);
        riders_thrown_off(*body, d);
    } else {
        rider_eject(d);
    }
    return 0;
}

int vehicle_lost_c(PlayerState& d) {
    GameObject* body = ride_body(d);
    if (lost_begin(d, body) == Lost::kHit) return 1;
    if (!body) {
        rider_eject(d);
        return 0;
    }
    RideableWork& w = rideable_work(*body);
    w.abandoned = kGameTrue;
    free_if(w.marker[0].get());
    thrown_alone(d, *body);
    // The first of the offsets where the rider lands clear of a wall (tested
    // at the rider's position plus the offset); none: the rider stays.
    const int16_t pdx = d.probe_dx, pdy = d.probe_dy;
    // The rider's own place is tried first, then 24 pixels right, down, left and up. The probe
    // fields carry each offset into map_block_at, so their old values are put back after the loop.
    for (const Pair16& o : kLandingOffsets) {
        d.probe_dx = o.x;
        d.probe_dy = o.y;
        uint8_t out = 0;
        if (map_block_at(d, out) == 0) {
            d.head.x += fixed_pixels(o.x);
            d.head.y += fixed_pixels(o.y);
            break;
        }
    }
    d.probe_dx = pdx;
    d.probe_dy = pdy;
    return 0;
}

// Running out of fuel ends here too: vehicle_d_drive sets the dying state and returns, and its
// next call finds that state and comes here.
int vehicle_lost_d(PlayerState& d) {
    GameObject* body = ride_body(d);
    if (lost_begin(d, body) == Lost::kHit) return 1;
    if (body) {
        free_next_slot(*body);
        thrown_alone(d, *body);
    } else {
        rider_eject(d);
    }
    return 0;
}

// Leaves the position, hurt_from and the vehicle reference as they are, so a caller that throws a
// rider clear sets the place and the source of the blow itself. Clearing riding is what marks the
// ride as over.
void rider_eject(PlayerState& p) {
    vibration_player_stop(&p);
    p.head.state = kPlayerHurt;
    p.riding = 0;
    p.state_timer = 0;
    p.board_touch = p.board_count = 0;
    p.hurt_kind = kHurtKnockBack;
    p.layer = 4;
    p.direction = 0;
    p.touch_dx = -14;
    p.touch_dy = 0;
    p.touch_w = p.touch_h = 6;
    p.shot_w = p.shot_h = 10;
    scene_slots(game_state.objects)[p.player_index % kSceneSlots].layer = 5;
}

void vehicle_c_land(PlayerState& d) {
    GameObject* body = ride_body(d);
    if (body) {
        body->is_item = 0;
        // The body stays in its slot after the rider leaves, so its touch and block boxes are
        // emptied.
        body->touch_w = body->touch_h = 0;
        body->block_w = body->block_h = 0;
        RideableWork& w = rideable_work(*body);
        free_if(w.marker[0].get());
        w.abandoned = kGameTrue;
    }
    // rider_eject would turn this into a blow with a knock-back; restoring both values lets the
    // rider step ashore in the state it had.
    const uint8_t state = d.head.state, hurt = d.hurt_kind;
    rider_eject(d);
    d.head.state = state;
    d.hurt_kind = hurt;
}

}  // namespace mira2
