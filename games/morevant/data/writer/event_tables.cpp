#include "games/morevant/data/writer/event_tables.h"

#include <stdexcept>
#include <string>

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

// A byte of ours: the place must be free (our own zeros are not seen again).
void claim8(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value) {
    rom_claim8(image, bank, address, value, "event tables");
}
void claim16(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value) {
    claim8(image, bank, address, value & 0xFF);
    claim8(image, bank, address + 1, value >> 8);
}
void put_word(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value) {
    claim16(image, bank, address, value);
}

constexpr uint32_t kPaletteTriggers = 0x8B05, kScrollEventTable = 0xF0E0, kScrollPalettes = 0xF1FA,
                   kScrollTransfers = 0xFAF2;

void put_palette_triggers(std::vector<uint8_t>& image) {
    for (uint32_t s = 0; s < kEventStages; ++s) {
        const uint32_t offset = 0x20 + 16 * s;
        put_word(image, 0, kPaletteTriggers + 2 * s, offset);
        const uint32_t at = kPaletteTriggers + offset;
        put_word(image, 0, at, palette_trigger_at(s));
        put_word(image, 0, at + 2, 0x0000);  // animator 0, script 0
        claim8(image, 0, at + 4, 1);         // run flag
        claim16(image, 0, at + 5, 0xFFFF);   // the end
    }
}

void put_scroll_events(std::vector<uint8_t>& image) {
    for (uint32_t s = 0; s < kEventStages; ++s) {
        const uint32_t at = kScrollEventLists + 9 * s;
        claim16(image, 4, kScrollEventTable + 2 * s, at);
        put_word(image, 4, at, scroll_event_at(s, 0));
        claim8(image, 4, at + 2, 2);
        put_word(image, 4, at + 3, scroll_event_at(s, 1));
        claim8(image, 4, at + 5, 4);
        claim16(image, 4, at + 6, 0xFFFF);
    }
    // Events 0 and 4: a zero palette block; event 2: one row of four
    // colours of the stage (stage s's at offset 0x10 + 16 s).
    put_word(image, 4, kScrollPalettes + 0, 0x0008);
    put_word(image, 4, kScrollPalettes + 4, 0x0008);
    put_word(image, 4, kScrollPalettes + 8, 0x0000);
    put_word(image, 4, kScrollPalettes + 2, 0x0010);
    claim8(image, 4, kScrollPalettes + 0x10, 1);
    claim16(image, 4, kScrollPalettes + 0x11, 0x01E0);
    claim8(image, 4, kScrollPalettes + 0x13, 4);
    for (uint32_t i = 0; i < 4; ++i) claim16(image, 4, kScrollPalettes + 0x14 + 2 * i, scroll_event_colour(0, i));
    // No transfers: every event's list is the count 0 at offset 6.
    for (uint32_t e = 0; e <= 4; e += 2) claim16(image, 4, kScrollTransfers + e, 0x0006);
    put_word(image, 4, kScrollTransfers + 6, 0x0000);
}

void put_stage0_patches(std::vector<uint8_t>& image) {
    for (uint32_t k = 0; k < 3; ++k) claim8(image, 0, 0xB5C4 + k, kStage0FirstBySection[k]);
    for (uint32_t i = 0; i < 17; ++i) {
        claim16(image, 0, 0xB5C7 + 2 * i, stage0_threshold(i));
        const uint32_t data = kStage0PatchData + 16 * i;
        claim16(image, 0, 0xB5EB + 4 * i, data);
        // Bank 00, four frames after each step; every fourth event on the
        // second base.
        claim16(image, 0, 0xB5ED + 4 * i, 0x0400 | (i % 4 == 3 ? 0x8000 : 0));
        // Two steps of one group: two words down the map from 0x80 + 4 i.
        const uint8_t patch[] = {2, 1, 2, static_cast<uint8_t>(0x80 + 4 * i), 0x00, 0x01, 0x00, 0x02, 0x00,
                                 1, 1, static_cast<uint8_t>(0x82 + 4 * i), 0x00, 0x03, 0x00};
        for (uint32_t b = 0; b < sizeof patch; ++b) claim8(image, 0, data + b, patch[b]);
    }
    put_word(image, 0, 0xB62F, 0x0000);
    claim16(image, 0, 0xB631, 0x0800);
}

void put_banded_background(std::vector<uint8_t>& image) {
    // The bodies lie past the hit points table (03:$F126-$F435).
    constexpr uint32_t kPatterns = 0xEF86, kEdges = 0xEFA2, kFirstPattern = 0x4B0;
    for (uint32_t b = 0; b < 14; ++b) {
        const uint32_t p = kFirstPattern + 32 * b;
        claim16(image, 3, kPatterns + 2 * b, p);
        for (uint32_t i = 0; i < 16; ++i) claim16(image, 3, kPatterns + p + 2 * i, band_tile(b, i));
    }
    for (uint32_t e = 0; e < 2; ++e) {
        const uint32_t q = kFirstPattern + 32 * (14 + e);
        claim16(image, 3, kEdges + 2 * e, q);
        for (uint32_t i = 0; i < 16; ++i) claim16(image, 3, kPatterns + q + 2 * i, edge_tile(e, i));
    }
    // Request 1's source: the map at $7F:E000, bank $7F and a count-low byte
    // of 0 (each record $0200 bytes).
    claim16(image, 0, 0xB769 + 4, 0xE000);
    claim16(image, 0, 0xB769 + 6, 0x007F);
}

}  // namespace

void put_event_tables(std::vector<uint8_t>& image) {
    put_palette_triggers(image);
    put_scroll_events(image);
    put_stage0_patches(image);
    put_banded_background(image);
}

}  // namespace morevant::writer
