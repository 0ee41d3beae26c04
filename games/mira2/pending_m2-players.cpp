// Stand-ins for what pending_m2-players.h declares, until their owners'
// definitions take their place.
#include "games/mira2/pending_m2-players.h"

#include "games/mira2/framework/game_state.h"
#include "games/mira2/framework/renderer/planes.h"
#include "games/mira2/objects/engine/object_area.h"

namespace mira2 {

namespace {
uint8_t flash_counter = 0;
int16_t word16(int32_t v) { return static_cast<int16_t>(v >> 16); }
uint16_t abs16(int32_t d) { return static_cast<uint16_t>(d < 0 ? -d : d); }
int32_t probe_box_test(int32_t w, int32_t h, GameObject& a, GameObject& b) {
    if (w == 0) return 0;
    const int32_t dx = static_cast<int16_t>(word16(a.head.x) + a.probe_dx - (word16(b.head.x) + b.touch_dx));
    const int32_t dy = static_cast<int16_t>(word16(a.head.y) + a.probe_dy - (word16(b.head.y) + b.touch_dy));
    return abs16(dx) < static_cast<uint16_t>(w) && abs16(dy) < static_cast<uint16_t>(h);
}
}  // namespace

PlayerShot* player_shot_records(int32_t) { return nullptr; }

uint8_t map_block_at(GameObject& o, uint8_t* out) {
    *out = 0;
    const int16_t px = static_cast<int16_t>(word16(o.head.x) + o.probe_dx + whole_pixels(game_state.world.plane_a.x) + 64);
    const int16_t py = static_cast<int16_t>(word16(o.head.y) + o.probe_dy + whole_pixels(game_state.world.plane_a.y));
    const uint16_t ux = static_cast<uint16_t>(px), uy = static_cast<uint16_t>(py);
    const int32_t at = ((uy / 256) % 4) * 4096 + ((ux / 16) % 64) * 64 + ((uy / 16) % 16) * 4 + 2;
    const uint16_t attr = static_cast<uint16_t>(plane_a_window[at] | plane_a_window[at + 1] << 8);
    if (((attr >> 10) & 31) != 30) return 0;
    if (attr & 0x8000) {
        *out = kGameTrue;
        return 0;
    }
    return kGameTrue;
}

int32_t probe_in_body_box(GameObject& a, GameObject& b) { return probe_box_test(b.touch_w, b.touch_h, a, b); }
int32_t probe_in_block_box(GameObject& a, GameObject& b) { return probe_box_test(b.block_w, b.block_h, a, b); }

int32_t probe_blocked(GameObject& a) {
    ObjectArea& area = game_state.objects;
    for (GameObject* b : area.blockers)
        if (b && b->head.state >= 64 && probe_in_body_box(a, *b)) return 1;
    if (reinterpret_cast<uint8_t*>(&a)[66] != 0) return 0;
    for (GameObject& o : area.pool_a)
        if (o.head.state >= 64 && probe_in_block_box(a, o)) return 1;
    return 0;
}

void camera_step() {}
void player_weapon_step(PlayerState&, PlayerShot*) {}
void mega_crash_check(PlayerState&) {}
void crash_flash_step() {
    if (flash_counter) --flash_counter;
}
int32_t crash_flash_active() { return flash_counter != 0; }
void crash_flash_start() { flash_counter = 5; }
ChainStep shot_run_all() { return {nullptr}; }
uint8_t missile_count = 0;

void ride_step(PlayerState&, PlayerShot*) {}
int32_t ridden_vehicle_position(const PlayerState&, int16_t*, int16_t*) { return 0; }
void rider_frame_show(PlayerState&) {}

uint8_t scroll_scripted_b = 0;

ChainStep demo_end() { return {nullptr}; }
int32_t player1_join() { return 0; }
int32_t player2_join() { return 0; }
int32_t player3_join() { return 0; }
uint8_t start_fade = 0;
uint8_t stage_running = 0;

int32_t pad_layer_ready() { return 1; }
void stick_enable_hold(int32_t) {}
void pad_request_stub(int32_t, int32_t) {}

}  // namespace mira2
