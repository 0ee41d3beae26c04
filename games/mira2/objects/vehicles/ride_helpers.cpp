/*
 * Turns a rider's vehicle reference, heading and velocity into the body's contacts, motion and
 * picture. A drive step gets the body from ride_body, asks the probe and contact routines what
 * lies ahead, and only then moves the body and seats the rider, so a stop takes effect before the
 * move. The body's own fields carry the test points and boxes: the contact search puts them back,
 * the point probes do not.
 */
#include "games/mira2/objects/vehicles/ride_helpers.h"

#include <cstdlib>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/objects/motion/box_tests.h"
#include "games/mira2/objects/motion/map_collision.h"

namespace mira2 {

GameObject* ride_body(const PlayerState& rider) {
    GameObject* body = ridden_vehicle(rider);
    GameObject* const first = game_state.objects.pool_a;
    // The range test also turns away a null reference. A destroyed body that still holds its slot
    // is returned, and the loss routines need that for its position.
    if (body < first || body >= first + kPoolASlots || body->head.state == kObjFree) return nullptr;
    return body;
}

uint8_t turn_toward(uint8_t direction, uint8_t target) {
    // From 2 toward 30 the difference is 28, bit 4 is set and the result is 1. Exactly opposite
    // headings differ by 16 and so turn downward; the last mask wraps 0 - 1 to 31.
    const uint8_t diff = static_cast<uint8_t>((target - direction) & 31);
    if (diff == 0) return direction;
    return static_cast<uint8_t>((direction + ((diff & 16) ? -1 : 1)) & 31);
}

int motion_octant(int16_t vx, int16_t vy, uint8_t heading) {
    // At rest the heading is rounded to the nearest octant: 31 gives 33 / 4 = 8, masked to 0.
    if (vx == 0 && vy == 0) return (heading + 2) / 4 & 7;
    const int ax = std::abs(vx), ay = std::abs(vy);
    if (ay * 2 < ax) return vx > 0 ? 0 : 4;
    if (ax * 2 < ay) return vy > 0 ? 2 : 6;
    if (vx > 0) return vy > 0 ? 1 : 7;
    return vy > 0 ? 3 : 5;
}

namespace {

// The vehicle's own riders and parts, left out of its contact search.
struct Hidden {
    // Ten places fit the fullest case exactly: three riders, three markers, the gun, the turret,
    // the marker part and the hull. hide checks no bound, so one more part needs a larger array.
    ObjectHead* head[kVehicleSeats + 4 + kVehicleSeats];
    uint8_t state[kVehicleSeats + 4 + kVehicleSeats];
    int count = 0;
    void hide(ObjectHead* h) {
        if (!h) return;
        head[count] = h;
        state[count] = h->state;
        h->state = 0;
        ++count;
    }
    ~Hidden() {
        // Undone in reverse, so that an object hidden twice, whose second saved state is 0, ends
        // with its real state.
        while (count > 0) {
            --count;
            head[count]->state = state[count];
        }
    }
};

ObjectHead* head_of(GameObject* o) { return o ? &o->head : nullptr; }

}  // namespace

ObjectHead* vehicle_front_contact(GameObject& body, Pair16 centre, Pair16 block, bool hull_after, bool& is_player) {
    RideableWork& w = rideable_work(body);
    Hidden hidden;
    for (int s = 0; s < kVehicleSeats; ++s) {
        PlayerState* p = w.seat_holder[s].get();
        if (p && p->riding != 0 && ridden_vehicle(*p) == &body) hidden.hide(&p->head);
        hidden.hide(head_of(w.marker[s].get()));
    }
    hidden.hide(head_of(w.gun.get()));
    hidden.hide(head_of(w.turret.get()));
    hidden.hide(head_of(w.marker_part.get()));
    if (hull_after && &body + 1 < game_state.objects.pool_a + kPoolASlots) hidden.hide(&(&body + 1)->head);
    const int16_t dx = body.touch_dx, dy = body.touch_dy, bw = body.block_w, bh = body.block_h;
    body.touch_dx = centre.x;
    body.touch_dy = centre.y;
    body.block_w = block.x;
    body.block_h = block.y;
    ObjectHead* out = nullptr;
    const uint8_t found = box_find_contact(body, out);
    body.touch_dx = dx;
    body.touch_dy = dy;
    body.block_w = bw;
    body.block_h = bh;
    if (found == 0) return nullptr;
    is_player = false;
    for (PlayerState& p : game_state.players) is_player |= out == &p.head;
    return out;
}

bool vehicle_probe_solid(GameObject& body, const Pair16* points, int count) {
    for (int i = 0; i < count; ++i) {
        body.probe_dx = points[i].x;
        body.probe_dy = points[i].y;
        if (map_solid_at(body) != 0) return true;
    }
    return false;
}

void vehicle_stop(PlayerState& driver) {
    driver.vx = driver.vy = 0;
    driver.ride_accel = 0;
}

void vehicle_body_move(GameObject& body, PlayerState& d, const ScreenLimits& limits) {
    WorldWords& world = game_state.world;
    int16_t& svx = world.scroll_vel_x;
    int16_t& svy = world.scroll_vel_y;
    body.head.x += velocity_step(d.vx);
    body.head.y += velocity_step(d.vy);
    const int16_t x = whole_pixels(body.head.x), y = whole_pixels(body.head.y);
    bool edge = false;
    // Reaching the limit already counts as the edge. The body is pinned there and its velocity
    // goes to the scroll if it is the faster: with d.vx 300 and svx 100, svx becomes 300.
    if (x >= limits.x_max) {
        body.head.x = fixed_pixels(limits.x_max);
        world.scroll_limits |= kScrollNoLeft;
        if (d.vx >= 0 && svx >= 0 && d.vx > svx) svx = d.vx;
        edge = true;
    } else if (x <= limits.x_min) {
        body.head.x = fixed_pixels(limits.x_min);
        world.scroll_limits |= kScrollNoRight;
        if (d.vx < 0 && (svx == 0 || (svx < 0 && d.vx < svx))) svx = d.vx;
        edge = true;
    }
    if (y >= limits.y_max) {
        body.head.y = fixed_pixels(limits.y_max);
        world.scroll_limits |= kScrollNoUp;
        if (d.vy < 0 && svy < 0 && d.vy > svy) svy = d.vy;
        edge = true;
    } else if (y <= limits.y_min) {
        body.head.y = fixed_pixels(limits.y_min);
        world.scroll_limits |= kScrollNoDown;
        if (d.vy < 0 && (svy == 0 || (svy < 0 && d.vy < svy))) svy = d.vy;
        edge = true;
    }
    if (edge) d.ride_bounce = 0;
}

void rider_place(PlayerState& rider, const GameObject& body, int seat, uint8_t layer) {
    // The offset follows the rider's last_direction, not the body's direction, so the other seats
    // copy the body's direction into it before calling.
    const Pair16 o = seat_offsets[seat % kVehicleSeats][(rider.last_direction + 2) / 4 & 7];
    const GameObject* b = &body;
    rider.head.x = b->head.x + fixed_pixels(o.x);
    rider.head.y = b->head.y + fixed_pixels(o.y);
    rider.layer = layer;
}

void vehicle_body_show(GameObject& body, PlayerState& d, bool moving) {
    // ride_work[0]: the picture shown, heading / 2 + 1, + 16 while moving.
    const uint8_t shown = static_cast<uint8_t>((d.last_direction / 2 & 15) + 1 + (moving ? 16 : 0));
    // Set only on a change, since setting the script each frame would start its animation over.
    // Heading 10 while moving gives 5 + 1 + 16 = 22; a 0 in ride_work never matches.
    if (d.ride_work[0] == shown) return;
    d.ride_work[0] = shown;
    d.ride_moving = moving ? kGameTrue : 0;
    body.script = vehicle_body_script(d.last_direction, moving);
    body.anim_timer = 1;
}

}  // namespace mira2
