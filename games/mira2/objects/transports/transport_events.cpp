// The boarding sequence's stage events: the transport's departure once every
// player in play rides it, its velocity, its arrival; and the stage-4 ridden
// vehicle's departure, velocity and the drivers' loss.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/objects/air_strike/ride_objects.h"
#include "games/mira2/objects/events/event_walk.h"
#include "games/mira2/objects/streaming/map_stamps.h"
#include "games/mira2/objects/transports/transports.h"
#include "games/mira2/objects/world/stage_lists.h"

namespace mira2 {

namespace {

constexpr uint8_t kParkedFlags = 0x1f;
constexpr int16_t kTransportClimb = -512;  // 2 pixels a frame upwards
constexpr int16_t kVehicleClimb = -256;    // 1 pixel a frame
constexpr int16_t kVehicleViewY = 224;
constexpr uint8_t kStageTimeRestart[4] = {0, 2, 0, 0};  // 200 seconds

bool in_play(const PlayerState& p) { return p.head.state >= kPlayerHurt; }

// Every player in play rides something, and one is in play.
bool all_riding() {
    bool any = false;
    for (const PlayerState& p : game_state.players) {
        if (!in_play(p)) continue;
        any = true;
        if (p.riding != kPlayerRiding) return false;
    }
    return any;
}

// The scripted scroll upwards until the view is at y 0: 1 once it is there.
bool view_at_top(int16_t climb) {
    WorldWords& w = game_state.world;
    if (whole_pixels(w.plane_a.y) == 0) return true;
    w.scroll_enabled = kGameTrue;
    game_state.stage.scroll_scripted_b = 0;  // the players keep their places in the map
    w.scroll_vel_y = climb;
    return false;
}

// The two words behind a velocity event's record, into the object (when
// there is one); the cursor moves past them either way.
int velocity_event(GameObject* o) {
    if (const uint8_t* e = event_cursor_take(4); e && o) {
        o->vx = static_cast<int16_t>(list_u16(e));
        o->vy = static_cast<int16_t>(list_u16(e + 2));
    }
    return 1;
}

// The second record of a pair, while it is still the body's.
void second_free(GameObject& body) {
    GameObject* const end = game_state.objects.pool_a + kPoolASlots;
    if (&body < game_state.objects.pool_a || &body + 1 >= end) return;
    GameObject& second = (&body)[1];
    if (second.head.state != kObjFree && second.head.param == body.head.param + 1) second.head.state = kObjFree;
}

}  // namespace

int ev_transport_depart(const uint8_t*) {
    GameObject* t = current_transport();
    if (!t || !boarding_complete()) return 0;
    if (t->is_item != kContactTransportA && !view_at_top(kTransportClimb)) return 0;
    t->flags &= static_cast<uint8_t>(~kObjFollowsMap);
    second_free(*t);
    transport_moving(*t) = kGameTrue;
    return 1;
}

int ev_transport_velocity(const uint8_t*) { return velocity_event(current_transport()); }

int ev_transport_arrive(const uint8_t*) {
    GameObject* t = current_transport();
    if (t) {
        t->vx = t->vy = 0;
        t->touch_w = t->touch_h = t->shot_w = t->shot_h = 0;
        t->block_w = t->block_h = 0;
        t->flags = kParkedFlags;
        const uint8_t kind = t->is_item;
        t->is_item = 0;
        t->handler_active = transport_exit_handler(*t);
        const ParkedTransport& parked = parked_transport(kind);
        obj_home_set(*t, parked.map_x, parked.map_y);
        map_stamp_tiles_at_home(0, *t, parked.cells);
    }
    for (PlayerState& p : game_state.players) {
        if (!in_play(p)) continue;
        p.riding = 0;
        vibration_player_stop(&p);
    }
    return 1;
}

int ev_vehicle_depart(const uint8_t*) {
    GameObject* v = ridden_vehicle_body();
    if (!v || !all_riding()) return 0;
    frame_state.plane_a_redraw = 1;
    if (!view_at_top(kVehicleClimb)) return 0;
    WorldWords& w = game_state.world;
    game_state.enemies.stuck_kill_count = kStuckKillsRiding;
    v->flags &= static_cast<uint8_t>(~kObjFollowsMap);
    if (v >= game_state.objects.pool_a && v + 1 < game_state.objects.pool_a + kPoolASlots) v[1].head.state = kObjFree;
    w.plane_a.y = w.plane_a.prev_y = static_cast<int32_t>(static_cast<uint32_t>(kVehicleViewY) << 16);
    w.scroll_vel_y = 0;
    game_state.stage.stage_switch_1 = 0;
    w.map_a_left_lock = kGameTrue;
    for (int i = 0; i < 4; ++i) game_state.flow.stage_time[i] = kStageTimeRestart[i];
    task_kill(kHintTaskSlot);
    sound_request(kSoundVehicleMusic);
    return 1;
}

int ev_vehicle_velocity(const uint8_t*) {
    return velocity_event(ridden_vehicle_body());
}

int ev_riders_off(const uint8_t*) {
    for (PlayerState& p : game_state.players)
        if (in_play(p) && p.riding == kPlayerRiding && p.seat == 0) p.head.state = kPlayerDying;
    return 1;
}

}  // namespace mira2
