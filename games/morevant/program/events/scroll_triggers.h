// The scroll-position triggers: two per-stage lists in ROM, each read through
// a pointer that moves on as the course is passed, keyed on the layer-1
// scroll x ($15DD) + 128 (the middle of the screen). The palette triggers
// (ROM 00:$8B05, 5-byte entries: threshold word, animator offset, script,
// run-flag value) start palette animators; the scroll events (bank 04 from
// the pointer $004C, 3-byte entries: threshold word, event number e) copy a
// palette block ($04:F1FA) into the palette buffer and queue the event's VRAM
// transfers ($04:FAF2) on the transfer queue. At most one entry of each list
// fires a frame; a list ends with a threshold never reached.
//
// Bounds against damaged lists: the transfer queue holds 24 records, and an
// event's records that would pass it are not queued (the count stops at 24);
// a palette row's colours past the buffer's end ($F5FF) are not written; a
// trigger naming an animator past the seventh (offset above 84) only moves
// the pointer on.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kPaletteAnimators = 0x1500;  // seven 14-byte records
constexpr uint32_t kPaletteTriggerTable = 0x8B05;  // ROM bank 00
constexpr uint32_t kPaletteTriggerNext = 0x032B;   // word: offset from $8B05
constexpr uint32_t kScrollEventNext = 0x004C;      // word: address in bank 04
constexpr uint32_t kScrollEventLists = 0xF0E0;     // ROM bank 04, by 2 x stage
constexpr uint32_t kScrollEventPalettes = 0xF1FA;  // ROM bank 04
constexpr uint32_t kScrollEventTransfers = 0xFAF2; // ROM bank 04
constexpr uint8_t kScrollEventBank = 0x04;

// A = script number, X = animator offset: +0x0C = 0, +0x01 = A, +0x00 += 1.
void xr_palette_anim_start();
// The effect record's start (the same three writes: A = script, X = offset).
void xr_start_effect_record();
// Word $032B = the stage's list offset (ROM 00:$8B05 + (2 x stage) & 0xFF).
void xr_palette_triggers_init();
// Fires the next palette trigger once its threshold is below $15DD + 128.
void xr_palette_triggers_step();
// Word $004C = the stage's list address (ROM 04:$F0E0 + (2 x stage) & 0xFF);
// $0346 = $0347 = 0.
void xr_scroll_events_init();
// Fires the next scroll event once its threshold is below $15DD + 128.
void xr_scroll_events_step();

}  // namespace morevant
