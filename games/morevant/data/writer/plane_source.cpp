#include "games/morevant/data/writer/plane_source.h"

#include <algorithm>
#include <stdexcept>

#include "games/morevant/data/writer/video_tables.h"

namespace morevant::writer {

std::vector<uint8_t> plane_metatile_source() {
    std::vector<uint8_t> source(kPlaneSourceBytes, 0);
    for (uint32_t b = 0; b < kPlaneBlocks; ++b)
        for (uint32_t r = kPlaneFloorRow; r < kPlaneFloorRow + kPlaneFloorRows; ++r)
            std::fill_n(source.begin() + kPlaneBlockBytes * b + 16 * r, 16, kPlaneFloorTile);
    return source;
}

uint8_t plane_floor_pixel(uint32_t x, uint32_t y) {
    // Courses of bricks 8 pixels high, each course's joints half a brick on.
    const bool mortar = y % 8 == 7 || (x + 4 * (y / 8 % 2)) % 8 == 7;
    if (mortar) return 1;
    return y % 8 == 0 ? 3 : 2;  // each brick's lit top row
}

std::vector<uint8_t> plane_tiles(uint32_t length) {
    std::vector<uint8_t> tiles(std::max(length, kPlaneTileBytes), 0);
    // Tiles t, t + 1, t + 0x10 and t + 0x11 of the floor metatile.
    for (uint32_t q = 0; q < 4; ++q) {
        const uint32_t tile = kPlaneFloorTile + (q & 1) + 0x10 * (q >> 1);
        for (uint32_t y = 0; y < 8; ++y)
            for (uint32_t x = 0; x < 8; x += 2) {
                const uint32_t mx = 8 * (q & 1) + x, my = 8 * (q >> 1) + y;
                tiles[32 * tile + 4 * y + x / 2] =
                    static_cast<uint8_t>(plane_floor_pixel(mx, my) | plane_floor_pixel(mx + 1, my) << 4);
            }
    }
    tiles.resize(length);
    return tiles;
}

namespace {

// A stream put at `offset` of the part, which must end before `end`.
void put_stream(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& plain, uint32_t offset, uint32_t end) {
    const std::vector<uint8_t> stream = pack_groups(plain);
    if (offset + stream.size() > std::min<size_t>(end, bytes.size()))
        throw std::logic_error("a stream of the plane's part runs into what follows it");
    std::copy(stream.begin(), stream.end(), bytes.begin() + offset);
}

}  // namespace

void put_plane_part(std::vector<uint8_t>& bytes) {
    put_stream(bytes, plane_tiles(kPlaneTilesEntry16), kPlaneTilesOffset3, kPlaneStreamOffset);
    put_stream(bytes, plane_metatile_source(), kPlaneStreamOffset, kPlaneTilesOffset4);
    put_stream(bytes, plane_tiles(kPlaneTilesEntry18), kPlaneTilesOffset4, static_cast<uint32_t>(bytes.size()));
}

}  // namespace morevant::writer
