/*
 * Fills the game flow's tables in bank 0 and the demo streams in their own bank from the header's
 * constants.
 */
#include "games/morevant/data/writer/flow_tables.h"

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

void put_flow_tables(std::vector<uint8_t>& image) {
    for (uint32_t i = 0; i < 3; ++i) rom_put8(image, 0, kTitleEndSounds + i, kTitleEndSound[i]);
    for (uint32_t s = 0; s < 12; ++s) {
        rom_put8(image, 0, kSegmentTableAt + 4 * s, s < 10 ? s : 9);
        rom_put8(image, 0, kSegmentTableAt + 4 * s + 1, 0);
        rom_put16(image, 0, kSegmentTableAt + 4 * s + 2, kSegmentFrames);
    }
    for (uint32_t stream = 0; stream < 15; ++stream) {
        // Stream 2's 256 bytes, from 0xF300, stay as the image holds them.
        if (stream == 2) continue;  // no segment or attract plays it
        const uint8_t* pairs = kDemoPairs[stream == 0 ? 0 : 1];
        // The eight-byte pattern fits 256 bytes exactly 32 times, so no pair is cut.
        for (uint32_t i = 0; i < 256; ++i)
            rom_put8(image, kDemoStreamBankAt, kDemoStreamsAt + 256 * stream + i, pairs[i % 8]);
    }
}

}  // namespace morevant::writer
