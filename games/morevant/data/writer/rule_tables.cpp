#include "games/morevant/data/writer/rule_tables.h"

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

void put_scores(std::vector<uint8_t>& image) {
    uint32_t at = 0xA783;
    for (uint32_t points : kScoreEntries) {
        for (int i = 7; i >= 0; --i) {
            rom_put8(image, 0, at + static_cast<uint32_t>(i), points % 10);
            points /= 10;
        }
        at += 8;
    }
    for (uint32_t i = 0; i < 3; ++i) rom_put8(image, 0, 0xA7E3 + i, kThresholdSteps[i]);
}

void put_pickers(std::vector<uint8_t>& image) {
    // Directions, 0 or 1: the pickers' callers take the byte as a walk
    // direction (XOR 1 turns it), a table index or a Z test.
    for (uint32_t i = 0; i < 16; ++i) rom_put8(image, 0, 0xA8D2 + i, kRandomDirections[i]);
    for (uint32_t i = 0; i < 8; ++i) rom_put8(image, 0, 0xA8E2 + i, 0x20 * i);  // eight directions
    // Offsets in pixels as words at the even places (the odd places read the
    // words across them).
    for (uint32_t i = 0; i < 17; ++i) rom_put8(image, 0, 0xA8EA + i, i % 2 == 0 ? 8 * (i / 2 + 1) : 0);
    for (uint32_t row = 0; row < kRandomRows; ++row)
        for (uint32_t c = 0; c < 16; ++c) rom_put8(image, 0, 0xA90A + 16 * row + c, random_row_value(row, c));
}

void put_level_lists(std::vector<uint8_t>& image) {
    // Level d's list m: three waits, shorter at higher levels; its directory's
    // entry j names list j % 16.
    for (uint32_t d = 0; d < 4; ++d) {
        const uint32_t directory = kLevelDirectories + 0xC0 * d;
        rom_put16(image, 0, 0xDFE5 + 2 * d, directory);
        for (uint32_t m = 0; m < kListsPerLevel; ++m) {
            const uint32_t o = 4 * (kListsPerLevel * d + m);
            rom_put8(image, 0, 0xDFED + o, 3);
            for (uint32_t v = 0; v < 3; ++v) rom_put8(image, 0, 0xDFEE + o + v, 4 * m + 8 * (v + 1) + 6 - 2 * d);
        }
        for (uint32_t j = 0; j < kDirectoryEntries; ++j)
            rom_put16(image, 0, directory + 2 * j, 4 * (kListsPerLevel * d + j % kListsPerLevel));
    }
}

}  // namespace

void put_rule_tables(std::vector<uint8_t>& image) {
    put_scores(image);
    put_pickers(image);
    put_level_lists(image);
}

}  // namespace morevant::writer
