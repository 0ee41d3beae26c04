// Stand-ins for the object motion's map and box tests: the map probe reads
// plane A's window with shape 1 as the only solid shape, no probe meets a
// body, and the range class is read as described.
#include "games/mira2/pending_m2-enemies.h"

#include "games/mira2/framework/game_state.h"
#include "games/mira2/framework/renderer/planes.h"

namespace mira2 {

namespace {

uint8_t probe(GameObject& o, uint8_t& out, bool low) {
    out = 0;
    const int px = whole_pixels(o.head.x) + o.probe_dx + whole_pixels(game_state.world.plane_a.x) + 64;
    const int py = whole_pixels(o.head.y) + o.probe_dy + whole_pixels(game_state.world.plane_a.y);
    const int32_t at = plane_a_cell_offset((px & 0xFFFF) >> 4, (py & 0xFFFF) >> 4);
    const uint16_t attr = static_cast<uint16_t>(plane_a_window[at + 2] | plane_a_window[at + 3] << 8);
    const int shape = attr >> 10 & 31;
    if ((low && shape >= 25) || shape != 1) return 0;
    if (attr & 0x8000) {
        out = 0x88;
        return 0;
    }
    return 0x88;
}

}  // namespace

uint8_t map_block_at(GameObject& o, uint8_t& out) { return probe(o, out, false); }
uint8_t map_block_at_low(GameObject& o, uint8_t& out) { return probe(o, out, true); }
uint8_t probe_hits_body(GameObject&) { return 0; }

uint8_t range_class_lookup(const ObjectHead* a, const ObjectHead* b, const uint8_t* table) {
    const uint16_t dx = static_cast<uint16_t>(whole_pixels(a->x) - whole_pixels(b->x));
    const uint16_t dy = static_cast<uint16_t>(whole_pixels(a->y) - whole_pixels(b->y));
    const int ax = static_cast<int16_t>(dx) < 0 ? static_cast<uint16_t>(-dx) : dx;
    const int ay = static_cast<int16_t>(dy) < 0 ? static_cast<uint16_t>(-dy) : dy;
    if (ax / 32 >= 12 || ay / 32 >= 8) return 255;
    return table[ax / 32 * 8 + ay / 32];
}

}  // namespace mira2
