/*
 * Builds the data file by making the parts in ascending order and joining them without gaps. The
 * program image comes whole from its own builder; any other part starts as zeros with a tag on
 * each sector, and real contents then overwrite the tags they cover. A length check on each part
 * keeps the later ones at their places.
 */
#include "games/morevant/data/writer/data_file.h"

#include <algorithm>
#include <stdexcept>

#include "games/morevant/data/data_file_parts.h"
#include "games/morevant/data/writer/program_image.h"
#include "games/morevant/data/writer/option_parts.h"
#include "games/morevant/data/writer/plane_source.h"
#include "games/morevant/data/writer/sound_files.h"

namespace morevant::writer {

std::vector<uint8_t> part_tag(int part, uint32_t sector) {
    // The sector number goes low byte first: sector 300 gives 0x2C, 0x01.
    return {'M', 'V', 'P', static_cast<uint8_t>(part), static_cast<uint8_t>(sector), static_cast<uint8_t>(sector >> 8),
            0xA5, 0x5A};
}

namespace {

std::vector<uint8_t> tagged_part(int part) {
    std::vector<uint8_t> bytes(part_bytes(part), 0);
    for (uint32_t s = 0; s < part_sectors(part); ++s) {
        const std::vector<uint8_t> tag = part_tag(part, s);
        std::copy(tag.begin(), tag.end(), bytes.begin() + s * kSectorBytes);
    }
    return bytes;
}

}  // namespace

std::vector<uint8_t> data_file_part(int part) {
    if (part < 0 || part >= kParts) throw std::out_of_range("MOREVA_P.BIN has parts 0-32");
    std::vector<uint8_t> bytes;
    switch (part) {
        case kPartProgramImage: bytes = program_image(); break;
        default: {
            // The sound parts and the option screen's parts hold our data at
            // their start (sound_files.h, option_parts.h).
            bytes = tagged_part(part);
            std::vector<uint8_t> contents = sound_part_contents(part);
            // Option contents are asked for only when the part has no sound contents; if both are
            // empty, the copy changes nothing.
            if (contents.empty()) contents = option_part_contents(part);
            // Contents must fit in the part, because the copy overwrites in place and does not
            // grow the buffer.
            std::copy(contents.begin(), contents.end(), bytes.begin());
            if (part == kPartPlaneSource) put_plane_part(bytes);
            break;
        }
    }
    if (bytes.size() != part_bytes(part)) throw std::logic_error("a part of MOREVA_P.BIN is not its table's length");
    return bytes;
}

std::vector<uint8_t> data_file() {
    std::vector<uint8_t> file;
    file.reserve(kDataFileSectors * kSectorBytes);
    for (int part = 0; part < kParts; ++part) {
        const std::vector<uint8_t> bytes = data_file_part(part);
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    return file;
}

}  // namespace morevant::writer
