// The earthquake: a stage object that waits until it is near the screen's
// left, then shakes plane B by up to 3 pixels each way while the players'
// pads shake; at its end the ground of plane A is rewritten (the after-quake
// stamp), plane B is put back beside plane A and the players are moved out
// of any wall the new ground put them in.
#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/opening/fly_in.h"
#include "games/mira2/objects/opening/fly_in_data.h"
#include "games/mira2/objects/segments/screens_ids.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/players/players.h"
#include "games/mira2/objects/streaming/map_stamps.h"
#include "games/mira2/objects/streaming/plane_streaming.h"

namespace mira2 {

namespace {

constexpr int32_t kPx = 65536;
constexpr uint8_t kQuakeShaking = 7;
constexpr int32_t kQuakeSound = 55, kQuakeVibration = 7;

int16_t word16(const GameObject& o, int at) {
    int16_t v;
    std::memcpy(&v, &o.work[at], 2);
    return v;
}
void put16(GameObject& o, int at, int16_t v) { std::memcpy(&o.work[at], &v, 2); }

uint8_t random_byte() {
    rand_next();
    return static_cast<uint8_t>(game_state.random >> 8);
}

}  // namespace

void quake_spawn(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (o == nullptr) return;
    obj_init(*o, quake_kind, 670);
    const WorldWords& w = game_state.world;
    o->head.x = w.spawn_x * kPx;
    o->head.y = w.spawn_y * kPx;
    put16(*o, kWorkQuakeMapX, static_cast<int16_t>(w.spawn_x + whole_pixels(w.plane_a.x)));
    put16(*o, kWorkQuakeMapY, static_cast<int16_t>(w.spawn_y + whole_pixels(w.plane_a.y)));
    o->work[kWorkQuakeShake] = random_byte();
    o->work[kWorkQuakeArmed] = 1;
}

int quake_wait(GameObject& o) {
    if ((o.head.x >> 16) < kQuakeStartX) {
        o.handler_active = screens_id(kQuakeShake);
        game_state.screens.quake_state = kQuakeShaking;
        sound_request(kQuakeSound);
        blast_fire_long(o);
        for (int32_t p = 0; p < 3; ++p)
            if (player_present(p)) vibrate_player(&game_state.players[p], 0, kQuakeVibration);
        obj_script_exec(o, script_pos(screens_id(kScriptQuake), kQuakeShakeOffset));
        return 1;
    }
    obj_anim_step(o);
    return 1;
}

int quake_shake(GameObject& o) {
    if ((game_state.frame_counter & 1) == 0) o.work[kWorkQuakeShake] = random_byte();
    const uint8_t shake = o.work[kWorkQuakeShake];
    PlanePosition& b = game_state.world.plane_b;
    // Whole pixels into 16.16, wrapping as the console's 32-bit product does.
    b.x = static_cast<int32_t>(static_cast<uint32_t>(word16(o, kWorkQuakeMapX) + (shake & 3) - (o.head.x >> 16) - 1) * kPx);
    b.y = static_cast<int32_t>(static_cast<uint32_t>(word16(o, kWorkQuakeMapY) + ((shake >> 4) & 3) - (o.head.y >> 16) - 1) * kPx);
    obj_anim_step(o);
    return 1;
}

void quake_end(GameObject& o, ScriptPos) {
    WorldWords& w = game_state.world;
    o.head.x = (kQuakeEndMapX - whole_pixels(w.plane_a.x)) * kPx;
    o.head.y = (kQuakeEndMapY - whole_pixels(w.plane_a.y)) * kPx;
    map_stamp_at_obj(kQuakeStampOffset, o, after_quake_stamp);
    game_state.game_flags = 0x12CE;
    sound_cmd_244();
    w.plane_b.x = w.plane_a.x + 384 * kPx;
    w.plane_b.y = w.plane_a.y;
    game_state.screens.quake_state = 0;
    obj_free(o);
    for (int32_t p = 0; p < 3; ++p) {
        if (!player_present(p)) continue;
        player_unstick(game_state.players[p]);
        vibration_player_stop(&game_state.players[p]);
    }
    for (int32_t k = 0; k < 13; ++k) map_b_copy_column(whole_pixels(w.plane_b.x) + 32 * k);
}

}  // namespace mira2
