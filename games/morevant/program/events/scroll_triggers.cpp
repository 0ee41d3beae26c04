/*
 * Fires stage effects as the camera moves on: each init routine loads a list position for the
 * current stage, and the matching step routine compares the entry there with the middle of the
 * screen. The init has to run first, since it fills the cell the step reads. The steps only move
 * the position forward, so scrolling back does not fire an entry again. A scroll event copies its
 * colours before it queues its transfers.
 */
#include "games/morevant/program/events/scroll_triggers.h"

#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

constexpr uint32_t kStage = 0x028D, kScrollX = 0x15DD, kPaletteBuffer = 0xF400, kPaletteGo = 0x0331;
constexpr uint32_t kPaletteBufferBytes = 0x200, kLastAnimator = 84;
constexpr uint32_t kAnimRun = 0x00, kAnimScript = 0x01, kAnimStep = 0x0C;

uint16_t middle_of_screen() { return static_cast<uint16_t>(cells::w(kScrollX) + 0x80); }
uint16_t stage_index() { return static_cast<uint16_t>((2 * cells::b(kStage)) & 0xFF); }
uint16_t bank4_w(uint32_t address) { return cells::rom_w(kScrollEventBank, address & 0xFFFF); }
uint8_t bank4_b(uint32_t address) { return cells::rom_b(kScrollEventBank, address & 0xFFFF); }

// The event's palette block: r rows of (destination, n, n colour words).
void copy_palette_block(uint16_t e) {
    // e is added unscaled, as a byte offset into a table of words; the word found there is an
    // offset from the same base.
    const uint16_t q = bank4_w(kScrollEventPalettes + e);
    const uint16_t head = bank4_w(kScrollEventPalettes + q);
    // The test takes the whole word, though only its low byte counts rows: a head of 0x0300 copies
    // nothing but still raises $0331.
    if (head == 0) return;
    cells::set_scratch_w(0x22, head & 0xFF);
    uint16_t y = static_cast<uint16_t>(q + 1);
    for (uint32_t row = 0; row < (head & 0xFFu); ++row) {
        uint16_t x = bank4_w(kScrollEventPalettes + y);
        y = static_cast<uint16_t>(y + 2);
        const uint8_t n = bank4_b(kScrollEventPalettes + y);
        cells::set_scratch_w(0x24, n);
        y = static_cast<uint16_t>(y + 1);
        for (uint32_t i = 0; i < n; ++i) {
            // A colour is written only if both its bytes fit: x = 0x1FE passes, x = 0x200 does
            // not. The source offset advances either way, so the next row is still read from its
            // own start.
            if (x + 1u < kPaletteBufferBytes) cells::set_w(kPaletteBuffer + x, bank4_w(kScrollEventPalettes + y));
            x = static_cast<uint16_t>(x + 2);
            y = static_cast<uint16_t>(y + 2);
        }
    }
    ++cells::b(kPaletteGo);
}

// The event's transfer list: m records of 7 bytes onto the queue, as many as
// it has room for.
void queue_transfers(uint16_t e) {
    const uint16_t t = bank4_w(kScrollEventTransfers + e);
    const uint8_t m = bank4_b(kScrollEventTransfers + t);
    if (m == 0) return;
    uint8_t& count = cells::b(kTileQueueCount);
    uint16_t y = static_cast<uint16_t>(t + 1);
    // count refers to the queue's own cell, so records go behind those already waiting: with 22
    // queued and m = 5, two are added.
    for (uint32_t i = 0; i < m && count < kTileQueueRoom; ++i, y = static_cast<uint16_t>(y + 7)) {
        const uint32_t record = kTileQueue + 8u * count;
        const uint32_t source = kScrollEventTransfers + y;
        cells::set_w(record + 0, bank4_w(source));
        cells::set_w(record + 2, bank4_w(source + 2));
        cells::set_w(record + 4, bank4_w(source + 4));
        // The seventh source byte is widened to a word with bit 15 set: 0x7E is stored as 0x807E.
        cells::set_w(record + 6, bank4_b(source + 6) + 0x8000u);
        ++count;
    }
}

}  // namespace

void xr_palette_anim_start() {
    const uint32_t x = kPaletteAnimators + *reg_x.w;
    cells::b(x + kAnimStep) = 0;
    cells::b(x + kAnimScript) = *reg_a.b;
    ++cells::b(x + kAnimRun);
}

void xr_start_effect_record() { xr_palette_anim_start(); }

void xr_palette_triggers_init() {
    cells::set_w(kPaletteTriggerNext, cells::rom_w(0, kPaletteTriggerTable + stage_index()));
}

void xr_palette_triggers_step() {
    cells::set_carry(false);
    const uint16_t middle = middle_of_screen();
    cells::set_scratch_w(0x20, middle);
    const uint16_t p = cells::w(kPaletteTriggerNext);
    // Strictly below: at scroll x 0x0100 the middle is 0x0180, so a threshold of 0x017F fires and
    // one of 0x0180 waits for scroll 0x0101.
    if (cells::rom_w(0, kPaletteTriggerTable + p) >= middle) return;
    cells::set_w(kPaletteTriggerNext, p + 5u);
    const uint8_t offset = cells::rom_b(0, kPaletteTriggerTable + 2u + p);
    if (offset > kLastAnimator) return;
    const uint32_t x = kPaletteAnimators + offset;
    cells::b(x + kAnimStep) = 0;
    cells::b(x + kAnimScript) = cells::rom_b(0, kPaletteTriggerTable + 3u + p);
    cells::b(x + kAnimRun) = cells::rom_b(0, kPaletteTriggerTable + 4u + p);
}

void xr_scroll_events_init() {
    cells::set_w(kScrollEventNext, bank4_w(kScrollEventLists + stage_index()));
    cells::b(0x0346) = 0;
    cells::b(0x0347) = 0;
}

void xr_scroll_events_step() {
    cells::set_carry(false);
    const uint16_t middle = middle_of_screen();
    cells::set_scratch_w(0x20, middle);
    const uint16_t next = cells::w(kScrollEventNext);
    if (bank4_w(next) >= middle) return;
    const uint16_t e = bank4_b(next + 2u);
    cells::set_w(kScrollEventNext, next + 3u);
    copy_palette_block(e);
    queue_transfers(e);
}

}  // namespace morevant
