#include "games/morevant/data/writer/flow_tables.h"

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

void put_flow_tables(std::vector<uint8_t>& image) {
    for (uint32_t i = 0; i < 3; ++i) rom_put8(image, 0, kTitleEndSounds + i, kTitleEndSound[i]);
}

}  // namespace morevant::writer
