/*
 * Ties three markers to a boardable body with links in both directions, then keeps each at its
 * seat's place frame by frame through the owner link written at placing.
 */
#include "games/mira2/objects/emplacements/seat_markers.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/emplacements/turret_aim.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/vehicles/rideable.h"

namespace mira2 {

int seat_markers_place(GameObject& body, const ObjectDescriptor kinds[3], int16_t first_param) {
    GameObject* slots = vehicle_place_free3();
    if (!slots) return 0;
    RideableWork& r = rideable_work(body);
    for (int i = 0; i < 3; ++i) {
        GameObject& m = slots[i];
        obj_init(m, kinds[i], static_cast<int16_t>(first_param + i));
        m.head.x = body.head.x;
        m.head.y = body.head.y;
        m.direction = body.direction;
        part_owner_set(m, &body);
        r.marker[i] = &m;
    }
    return 1;
}

bool seat_marker_follow(GameObject& m, int seat, const OffsetPair* const seat_offsets[3]) {
    GameObject* body = part_owner(m);
    // The null test has to come before the state is read.
    if (!body || body->head.state == kObjFree || body->head.state == kObjDestroyed) {
        obj_free(m);
        return false;
    }
    const OffsetPair& at = offset_by_direction(seat_offsets[seat], body->direction);
    m.direction = body->direction;
    m.head.x = body->head.x + (at.x << 16);
    m.head.y = body->head.y + (at.y << 16);
    const uint8_t players = game_state.flow.players_in_game;
    // With two players seat 1 shows (2 > 1) and seat 2 gets layer 255 (2 > 2 fails). This is
    // worked out again each frame, so the markers follow a change in the number of players.
    m.layer = seat == 0 || players > seat ? 1 : 255;
    obj_anim_step(m);
    return true;
}

}  // namespace mira2
