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

void put_plane_part(std::vector<uint8_t>& bytes) {
    const std::vector<uint8_t> stream = pack_groups(plane_metatile_source());
    if (kPlaneStreamOffset + stream.size() > bytes.size()) throw std::logic_error("the plane's stream passes its part");
    std::copy(stream.begin(), stream.end(), bytes.begin() + kPlaneStreamOffset);
}

}  // namespace morevant::writer
