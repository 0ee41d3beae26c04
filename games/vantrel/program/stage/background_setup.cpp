// A stage's background at its start (and at the next stage's, from the stage
// end): its map parts, its palette, and the two map blocks of the section it
// starts in expanded into the staging and the tile ring, so that the screen
// shows that section at once and the streamer goes on from there.
#include <cstring>

#include "games/vantrel/data/stage_data.h"
#include "games/vantrel/program/media/data_files.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/stage/spawner.h"

namespace vantrel {

namespace {

constexpr int kBlockBytes = data::kBlockRows * data::kMapRowBytes;

uint8_t group_palette(int stage) { return (stage & 3) == 3 ? 0 : data::kStagePalettes[(stage >> 2) & 7]; }

}  // namespace

void stage_background_setup(int stage) {
    const bool boss = (stage & 7) == 6;
    section_flags = boss ? 0x80 : 0;
    stage_end_count = 0;
    int g = ((stage + 1) >> 2) & 7;
    if (stage == 31) g = 0;
    const data::MapPieces& pieces = (stage & 3) == 3 ? data::kFixedPieces : data::kMapTable[g];
    stage_maps.loop = pieces.two;
    stage_maps.section1 = pieces.one;
    stage_maps.section2 = pieces.three;
    stage_maps.boss1 = boss ? data::kSpecialMap : pieces.two;
    stage_maps.boss2 = data::kBossMap2;
    stage_maps.last = data::kLastMap;
    saved_map_pointer = boss ? data::kSpecialMap : pieces.one;

    const uint8_t* start = data::kStartMap;
    const uint8_t* first;
    const uint8_t* second;
    switch (scroll_section) {
        case 0: first = start, second = start + kBlockBytes; break;
        case 1: first = start + kBlockBytes, second = start + 2 * kBlockBytes; break;
        case 2: first = start + 2 * kBlockBytes, second = pieces.one; break;
        case 3: first = pieces.one, second = pieces.three; break;
        default:
            first = pieces.three + (scroll_section & 3) * kBlockBytes;
            second = pieces.three + ((scroll_section + 1) & 3) * kBlockBytes;
            break;
    }
    const uint8_t selector = scroll_section <= 1 ? 2 : group_palette(stage);
    palette_selector = selector;
    palette_selector_copy = selector;
    palette_pair_reload();

    const bool high_half = (scroll_clock & 0x100) != 0;
    const int first_half = high_half ? 128 : 0;
    std::memcpy(&map_staging[first_half], first, kBlockBytes);
    std::memcpy(&map_staging[128 - first_half], second, kBlockBytes);
    for (int r = first_half / 8; r < 32; ++r) map_row_expand(&map_staging[r * 8], &tile_ring[r * kRingRowBytes]);
    const int staged = high_half ? 7 : 23;
    map_row_expand(&map_staging[staged * 8], staged_row);
    map_read = static_cast<uint8_t>((staged + 1) * 8);
    ring_write = static_cast<uint16_t>(staged * kRingRowBytes);
    map_pointer = second + 9 * data::kMapRowBytes;
}

}  // namespace vantrel
