#include "games/mira2/objects/streaming/plane_streaming.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"

namespace mira2 {

namespace {

constexpr int kStrips = 3;
constexpr uint32_t kPlaneAStripBytes = 4096, kPlaneAPieceBytes = kMapAColumnBytes / kStrips;
constexpr uint32_t kPlaneBStripBytes = 2048, kPlaneBPieceBytes = kMapBColumnBytes / kStrips;
constexpr int kRefillColumnsA = 26, kRefillColumnsB = 13;

// Our fifth stage's background: four 256-pixel blocks of its plane-B map
// repeated, the first and last twice as long as the middle ones.
constexpr uint8_t kStage4Blocks[] = {0, 0, 1, 2, 1, 2, 3, 3};

// One map column's three pieces into a window, or empty cells where the
// column lies outside the loaded map.
void column_put(uint8_t* window, uint32_t strip_bytes, uint32_t column_offset, const uint8_t* map,
                uint32_t map_bytes, uint64_t source, uint32_t piece_bytes) {
    const bool inside = source + kStrips * piece_bytes <= map_bytes;
    for (int k = 0; k < kStrips; ++k) {
        uint8_t* to = window + static_cast<uint32_t>(k) * strip_bytes + column_offset;
        if (inside)
            std::memcpy(to, map + source + static_cast<uint32_t>(k) * piece_bytes, piece_bytes);
        else
            std::memset(to, 0, piece_bytes);
    }
}

uint16_t rotate_right_7(uint16_t v) { return static_cast<uint16_t>(v >> 7 | v << 9); }

// Where plane B's column of x starts in its image: the tiled background's
// table carries its length; bg_tiled without a table streams the plain image.
uint32_t map_b_column_source(uint16_t x) {
    const WorldWords& w = game_state.world;
    const BgBlockTable* table = w.bg_block_table;
    if (w.bg_tiled != 0 && table != nullptr && table->count != 0) {
        // A position past the table's end shows its last block.
        const uint32_t entry = x / 256u < table->count ? x / 256u : table->count - 1u;
        return rotate_right_7(table->blocks[entry]) * 3u / 2u + (x & 0xE0u) * 3u;
    }
    const uint32_t offset = x / 32u * kMapBColumnBytes;
    if (game_state.flow.stage_number == 3 && offset > kStage3LastColumn) return kStage3LastColumn;
    return offset;
}

}  // namespace

const BgBlockTable stage4_bg_blocks = {kStage4Blocks, sizeof kStage4Blocks};

void map_a_copy_column(int16_t x) {
    frame_state.plane_a_redraw = 1;
    const uint64_t source = uint64_t{game_state.world.map_a_image} + (static_cast<uint16_t>(x) & 0xFFF0u) * 12u;
    const uint32_t column = static_cast<uint32_t>((x + 64) & 0x3F0) * 4;
    column_put(plane_a_window, kPlaneAStripBytes, column, plane_a_map, kPlaneAMapBytes, source, kPlaneAPieceBytes);
}

void map_b_copy_column(int16_t x) {
    frame_state.plane_b_redraw = 1;
    const uint64_t source = uint64_t{game_state.world.map_b_image} + map_b_column_source(static_cast<uint16_t>(x));
    const uint32_t column = static_cast<uint32_t>((x + 64) & 0x7E0);
    column_put(plane_b_window, kPlaneBStripBytes, column, plane_b_map, kPlaneBMapBytes, source, kPlaneBPieceBytes);
}

void map_a_stream() {
    const WorldWords& w = game_state.world;
    const int16_t x = whole_pixels(w.plane_a.x);
    if (w.map_a_lock != 0 || ((whole_pixels(w.plane_a.prev_x) ^ x) & 0x10) == 0) return;
    if (w.scroll_vel_x >= 0)
        map_a_copy_column(static_cast<int16_t>(x + 400));
    else if (w.map_a_left_lock == 0)
        map_a_copy_column(x);
}

void map_b_stream() {
    const WorldWords& w = game_state.world;
    const int16_t x = whole_pixels(w.plane_b.x);
    if (w.map_b_lock != 0 || ((whole_pixels(w.plane_b.prev_x) ^ x) & 0x20) == 0) return;
    map_b_copy_column(w.bg_vel_x >= 0 ? static_cast<int16_t>(x + 384) : x);
}

void planes_refill() {
    WorldWords& w = game_state.world;
    w.map_a_lock = w.map_b_lock = 0;
    const int16_t ax = whole_pixels(w.plane_a.x), bx = whole_pixels(w.plane_b.x);
    for (int i = 0; i < kRefillColumnsA; ++i) map_a_copy_column(static_cast<int16_t>(ax + 16 * i));
    for (int i = 0; i < kRefillColumnsB; ++i) map_b_copy_column(static_cast<int16_t>(bx + 32 * i));
}

void planes_select_maps() {
    WorldWords& w = game_state.world;
    const GameFlowWords& f = game_state.flow;
    const int n = f.stage_number == 0 && f.play_state == 0 ? 0 : f.stage_number + 1;
    w.map_a_image = n == 1 ? kMapASecondImage : 0;
    w.map_b_image = n == 0 ? kMapBOpeningImage : 0;
    planes_refill();
}

}  // namespace mira2
