/*
 * Turns scroll positions into one-off events by polling the scroll cells from tasks. A task waits
 * for a threshold, writes limits or offsets, and either ends itself or, in the follower, loops on.
 * The gate events start the settle task and then run their own slide beside it, each on different
 * offsets. The marker show first spawns objects and patches tiles, then draws strips through the
 * layer record at D.
 */
#include "games/morevant/program/scenery/scroll_events.h"

#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/scenery/layer_strips.h"

namespace morevant {

namespace {

constexpr uint32_t kScrollX = 0x15DD, kScrollXHigh = 0x15DE, kScrollY = 0x15E1, kLeftEdge = 0x1A7D,
                   kLowerLimit = 0x19E8, kSection = 0x028F, kViewHeld = 0x14CC, kVariant = 0x007B,
                   kShowFrames = 0x1A77, kLayer1Record = 0x15A2, kTileTable = 0xF700;
constexpr uint32_t kSettleEntry = 56, kSettleOffset = 0x18;

void sleep(uint32_t frames) { system_task_wait(1, frames); }
// A wait with both arguments 0 is taken not to return, and the code after it relies on that.
[[noreturn]] void end_task() {
    system_task_wait(0, 0);
    __builtin_unreachable();
}
bool negative(uint16_t v) { return (v & 0x8000) != 0; }

void strip_call(void (*routine)(), uint16_t a) {
    *reg_a.w = a;
    routine();
}

}  // namespace

// The first offset climbs from below 0 and rests at 0: 0xFFFE gives 0. The second is compared
// unsigned, so a sum above 0x80 becomes 0x80.
void xr_slide_layer_step() {
    uint16_t a = static_cast<uint16_t>(cells::w(0x1EAB) + 2);
    if (!negative(a)) a = 0;
    cells::set_w(0x1EAB, a);
    uint16_t b = static_cast<uint16_t>(cells::w(0x1EEE) + 2);
    if (b > 0x80) b = 0x80;
    cells::set_w(0x1EEE, b);
}

void xr_task_scroll_gate_events() {
    while (cells::w(kScrollX) <= 0x2B0) sleep(1);
    cells::set_w(kLeftEdge, 0x2B0);
    while (cells::w(kScrollX) <= 0x800) sleep(1);
    cells::set_w(kLeftEdge, 0x800);
    while (cells::w(kScrollX) < 0x8D6) sleep(2);
    cells::b(0x0066) = 0;
    // In a section other than 0 the two edge changes still happen, but neither the settle task nor
    // the slide runs.
    if (cells::b(kSection) != 0) end_task();
    system_task_start(kSettleEntry, 0, kSettleOffset);
    // Forty-eight steps of 2 cover 0x60, enough to bring an offset of 0xFFA0 back to 0.
    for (int i = 0; i < 48; ++i) {
        xr_slide_layer_step();
        sleep(1);
    }
    end_task();
}

// From 0x20 the ninth step gives 0xFFFC, and the zeros are written with no wait between, so the
// negative value does not last into another frame. The two overlapping words clear all three bytes
// of the offset.
void xr_task_layer_settle() {
    do {
        sleep(1);
        cells::set_w(0x1EAE, cells::w(0x1EAE) - 4u);
    } while (!negative(cells::w(0x1EAE)));
    cells::set_w(0x1EAD, 0);
    cells::set_w(0x1EAE, 0);
    sleep(1);
    do {
        sleep(1);
        cells::set_w(0x1EB1, cells::w(0x1EB1) - 4u);
    } while (!negative(cells::w(0x1EB1)));
    cells::set_w(0x1EB0, 0);
    cells::set_w(0x1EB1, 0);
    end_task();
}

void xr_task_vertical_scroll_event() {
    while (cells::w(kScrollX) < 0x220) sleep(1);
    cells::b(0x1A7F) = 0;
    while (cells::w(kScrollX) < 0x400) sleep(1);
    cells::set_w(kLowerLimit, 0x500);
    cells::set_w(0x1A7B, cells::w(kScrollX) + 0x100u);
    uint16_t v;
    for (;;) {
        v = cells::w(kScrollY);
        // The view must start below 0x200, because the loop further down decrements first and
        // stops on equality; from 0x200 itself it would run on through the whole 16-bit range.
        if (cells::w(kScrollX) >= 0x1800 && v >= 0x201) break;
        sleep(1);
    }
    cells::b(0x19EB) = 1;
    do {
        sleep(1);
        // v is a private copy, so a change made to the scroll y by others in the meantime is
        // overwritten. From 0x280 this takes 128 frames.
        --v;
        cells::set_w(kScrollY, v);
        cells::set_w(kLowerLimit, v);
    } while (v != 0x200);
    end_task();
}

void xr_task_follow_vertical_scroll() {
    *reg_d = static_cast<uint16_t>(kSystemTaskSlots + *reg_y.w);
    cells::set_w(*reg_d + 0x07, cells::w(kScrollY));
    for (;;) {
        sleep(1);
        if (cells::b(kViewHeld) != 0) continue;
        const uint16_t y = cells::w(kScrollY);
        // Only a smaller y is stored, so the limit written here moves up the map and not back
        // down. While kViewHeld is set the comparison is skipped.
        if (y < cells::w(*reg_d + 0x07)) {
            cells::set_w(*reg_d + 0x07, y);
            cells::set_w(kLowerLimit, y);
        }
    }
}

void xr_spawn_markers() {
    const uint8_t k = cells::b(kVariant);
    const uint8_t n = cells::rom_b(0, kMarkerCounts + k);
    if (n == 0) return;
    // The list offset is a byte counted from kMarkerLists, and an entry is an x word and a y word.
    uint32_t o = cells::rom_b(0, kMarkerLists + k);
    for (uint32_t i = 0; i < n; ++i, o += 4) {
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
        // N set means no slot was obtained; this marker is left out and o still advances to the
        // next entry.
        if ((*reg_p & kFlagN) != 0) continue;
        obj::at(slot, obj::kState) = kObjFirstStart;
        obj::at(slot, obj::kType) = kMarkerType;
        obj::set_at_w(slot, obj::kX, cells::rom_w(0, kMarkerLists + o));
        obj::set_at_w(slot, obj::kY, cells::rom_w(0, kMarkerLists + 2 + o));
    }
}

void xr_place_markers() {
    xr_spawn_markers();
    // A variant has eight bytes, two pairs of table offset and tile word: variant 2 reads offsets
    // at 0xABB8 and 0xABBC and words at 0xABBA and 0xABBE.
    const uint8_t e = static_cast<uint8_t>(8 * cells::w(kVariant));
    cells::set_w(kTileTable + cells::rom_w(0, kMarkerTilePatches + e), cells::rom_w(0, kMarkerTilePatches + 2u + e));
    cells::set_w(kTileTable + cells::rom_w(0, kMarkerTilePatches + 4u + e),
                 cells::rom_w(0, kMarkerTilePatches + 6u + e));
    *reg_d = kLayer1Record;
    *reg_a.w = (cells::b(kVariant) & 3) != 0 ? 0xB00 : 0x900;
    *reg_x.w = 0x1E;
    *reg_y.w = 0x40;
    xr_layer_record_setup();
    // Matches the twelve frames of xr_task_marker_show, which counts it down to 0.
    cells::b(kShowFrames) = 12;
}

void xr_task_marker_show() {
    sleep(96);
    xr_place_markers();
    for (int frame = 0; frame < 12; ++frame) {
        *reg_d = kLayer1Record;
        strip_call(xr_layer_strip_draw, 0);
        strip_call(xr_layer_strip_advance, 0x1E);
        strip_call(xr_layer_strip_draw, 0);
        strip_call(xr_layer_strip_advance, 0x1E);
        sleep(1);
        --cells::b(kShowFrames);
    }
    // The high byte of the scroll x selects two neighbouring values in 6 to 9, wrapping: h = 7
    // gives 9 and 6.
    const uint8_t h = cells::b(kScrollXHigh);
    cells::b(0x031E) = static_cast<uint8_t>((h & 3) + 6);
    cells::b(0x031F) = static_cast<uint8_t>(((h + 1) & 3) + 6);
    *reg_d = 0;
    end_task();
}

}  // namespace morevant
