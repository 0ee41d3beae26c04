#include "games/morevant/data/writer/program_image.h"

#include <cstring>

#include "games/morevant/data/data_file_parts.h"
#include "games/morevant/data/writer/motion_tables.h"
#include "games/morevant/data/writer/object_tables.h"
#include "games/morevant/data/writer/rule_tables.h"
#include "games/morevant/data/writer/sprite_frame_sources.h"

namespace morevant::writer {

const char kRomTitle[22] = "MOREVANT TEST IMAGE  ";

std::vector<uint8_t> program_image() {
    std::vector<uint8_t> image(part_bytes(kPartProgramImage), 0);
    std::memcpy(image.data() + rom_offset(0, 0xFFC0), kRomTitle, 21);
    uint8_t* entry = image.data() + rom_offset(0, kTransferTableAddress);
    for (const TransferEntry& e : kTransferEntries) {
        const uint8_t bytes[kTransferEntryBytes] = {static_cast<uint8_t>(e.source), static_cast<uint8_t>(e.source >> 8),
                                                    static_cast<uint8_t>(e.source >> 16), static_cast<uint8_t>(e.bytes),
                                                    static_cast<uint8_t>(e.bytes >> 8)};
        std::memcpy(entry, bytes, kTransferEntryBytes);
        entry += kTransferEntryBytes;
    }
    uint8_t* data = image.data() + rom_offset(1, kTransferDataAddress);
    for (uint32_t i = 0; i < kTransferDataWords; ++i) {
        data[2 * i] = static_cast<uint8_t>(transfer_data_word(i));
        data[2 * i + 1] = static_cast<uint8_t>(transfer_data_word(i) >> 8);
    }
    put_object_tables(image);
    put_motion_tables(image);
    put_rule_tables(image);
    put_sprite_frame_sources(image);
    return image;
}

}  // namespace morevant::writer
