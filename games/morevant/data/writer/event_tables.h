// Our tables of the stage events and scenery for the ten stages: the scroll
// triggers (palette triggers at 00:$8B05, scroll events at 04:$F0E0 with
// their palette blocks at $F1FA and transfer lists at $FAF2, which our
// stages leave empty), the stage-0 event task's thresholds and map patches
// (00:$B5C4-$B632, the patch data at 00:$9C00), and the banded background's
// row patterns and its two edge rows (03:$EF86, $EFA2) with its upload
// source (00:$B769). Each writer claims bytes nothing else of the image
// holds (a byte already written stops the writer).
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kEventStages = 10;
// Palette triggers: stage s's list at offset 0x20 + 16 s: one trigger, then
// the end (threshold 0xFFFF).
constexpr uint16_t palette_trigger_at(uint32_t s) { return static_cast<uint16_t>(0x0200 + 0x80 * s); }
// Scroll events: two a stage (events 2 and 4), then the end; event 2 sets
// colours 240-243 (row 15) to the stage's colours.
constexpr uint16_t scroll_event_at(uint32_t s, uint32_t k) { return static_cast<uint16_t>(0x0300 + 0x100 * s + 0x200 * k); }
constexpr uint16_t scroll_event_colour(uint32_t s, uint32_t i) { return static_cast<uint16_t>(0x0421 * (s + 1) + i); }
constexpr uint32_t kScrollEventLists = 0xF0F4;  // bank 04, 9 bytes a stage
// Stage 0's seventeen thresholds: six in section 0 (from x = 0x0400, past
// the first screens of the course), the rest in section 1 (from 0x0800),
// whose restart begins at index 6. Indices 9-11 start the layer ride, whose
// sweep back takes any player on the ground within its reach (only one on a
// platform is spared) and carries it down through the floor; our course is
// flat ground without such a platform, so index 9 and every later one (the
// task fires them in order) lie past the widest map the block map holds
// (32 blocks, x 0x2000), where no player comes.
constexpr uint32_t kStage0FirstRideEvent = 9;
constexpr uint16_t kStage0PastTheMaps = 0x2000;
constexpr uint16_t stage0_threshold(uint32_t i) {
    if (i < 6) return static_cast<uint16_t>(0x0400 + 0x80 * i);
    if (i < kStage0FirstRideEvent) return static_cast<uint16_t>(0x0900 + 0x100 * (i - 6));
    return static_cast<uint16_t>(kStage0PastTheMaps + 0x100 * (i - kStage0FirstRideEvent));
}
constexpr uint8_t kStage0FirstBySection[3] = {0, 6, 12};
constexpr uint32_t kStage0PatchData = 0x9C00;  // bank 00, 16 bytes an event
// The banded background's tiles: band b's pattern tile i, the edge rows'.
constexpr uint16_t band_tile(uint32_t b, uint32_t i) { return static_cast<uint16_t>(0x0200 + 0x10 * b + i); }
constexpr uint16_t edge_tile(uint32_t e, uint32_t i) { return static_cast<uint16_t>(0x0300 + 0x10 * e + i); }

void put_event_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
