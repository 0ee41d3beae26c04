// Stand-ins for pending_m2-vehicles.h. The map probes read plane A's window
// as the collision map does, with the two shapes our tests use: 0 (open) and
// 1 (solid); the contact search follows its rule; the rest do nothing.
#include "games/mira2/pending_m2-vehicles.h"

#include <cstdlib>
#include <cstring>

#include "games/mira2/framework/flow_words.h"
#include "games/mira2/framework/game_state.h"
#include "games/mira2/framework/renderer/planes.h"

namespace mira2 {

namespace {

uint16_t attributes_at(const ObjectHead& h, int16_t dx, int16_t dy) {
    const uint16_t px = static_cast<uint16_t>(whole_pixels(h.x) + dx + whole_pixels(game_state.world.plane_a.x) + 64);
    const uint16_t py = static_cast<uint16_t>(whole_pixels(h.y) + dy + whole_pixels(game_state.world.plane_a.y));
    uint16_t a;
    std::memcpy(&a, &plane_a_window[plane_a_cell_offset(px >> 4, py >> 4) + 2], sizeof a);
    return a;
}

bool solid(uint16_t attributes) { return (attributes >> 10 & 31) == 1; }

uint8_t block(uint16_t attributes, uint8_t& out) {
    out = 0;
    if (!solid(attributes)) return 0;
    if (!(attributes & 0x8000)) return kGameTrue;
    out = kGameTrue;
    return 0;
}

bool overlap(int w, int h, const ObjectHead& a, int adx, int ady, const ObjectHead& b, int bdx, int bdy) {
    const int16_t dx = static_cast<int16_t>(whole_pixels(a.x) + adx - (whole_pixels(b.x) + bdx));
    const int16_t dy = static_cast<int16_t>(whole_pixels(a.y) + ady - (whole_pixels(b.y) + bdy));
    return w != 0 && std::abs(dx) < w && std::abs(dy) < h;
}

}  // namespace

int8_t map_solid_at(const GameObject& a) { return solid(attributes_at(a.head, a.probe_dx, a.probe_dy)) ? 1 : 0; }
uint8_t map_block_at(const GameObject& a, uint8_t& out) { return block(attributes_at(a.head, a.probe_dx, a.probe_dy), out); }
uint8_t map_block_at(const PlayerState& a, uint8_t& out) {
    return block(attributes_at(a.head, a.probe_dx, a.probe_dy), out);
}
uint8_t map_block_at_low(const GameObject& a, uint8_t& out) { return map_block_at(a, out); }

uint8_t box_find_contact(GameObject& a, ObjectHead*& out) {
    for (PlayerState& p : game_state.players) {
        if (p.head.state < 64 || p.touch_w == 0) continue;
        if (overlap(a.block_w + p.touch_w, a.block_h + p.touch_h, a.head, a.touch_dx, a.touch_dy, p.head, p.touch_dx,
                    p.touch_dy)) {
            out = &p.head;
            return 1;
        }
    }
    const uint8_t state = a.head.state;
    a.head.state = 0;
    for (GameObject& o : game_state.objects.pool_a) {
        if (o.head.state < 64 || o.block_w == 0 || (a.flags & o.flags & kObjCountedEnemy)) continue;
        if (overlap(a.block_w + o.block_w, a.block_h + o.block_h, a.head, a.touch_dx, a.touch_dy, o.head, o.touch_dx,
                    o.touch_dy)) {
            a.head.state = state;
            out = &o.head;
            return state;
        }
    }
    a.head.state = state;
    out = nullptr;
    return 0;
}

void player_weapon_step(PlayerState&, PlayerShot*) {}
void mega_crash_check(PlayerState&) {}
void player_entry_point_set(int16_t, int16_t) {}

}  // namespace mira2
