/*
 * Turns a change of an object's graphics frame into tile-transfer records. The update and event
 * routines compare the wanted id with the loaded one, note the new id and set up the source
 * adjustment and the register offsets; the queue routine then walks the frame's chunk list and
 * appends one record a chunk. The shared record count gives the place of the next free record.
 */
#include "games/morevant/program/sprites/frame_changes.h"

#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kSourceAdjustTable = 0xA75B;  // ROM bank 00
constexpr uint32_t kTileBaseWord = 0x6000;
constexpr uint8_t kPortMode = 0x80;
constexpr uint8_t kListEnd = 0xFF;

bool changed() { return obj::f(obj::kGfxWanted) != obj::f(obj::kGfxLoaded); }

}  // namespace

void xr_obj_update_animation_if_visible() {
    // An off-screen object keeps its old loaded id, so the difference is still there and the tiles
    // are queued once it is on screen again.
    if ((obj::f(obj::kRunFlags) & 0x40) != 0) xr_obj_update_animation();
}

void xr_obj_update_animation() {
    const uint8_t wanted = obj::f(obj::kGfxWanted);
    *reg_a.w = wanted;
    if (!changed()) return;
    // Noted before queuing, so later calls for the same frame queue nothing.
    obj::f(obj::kGfxLoaded) = wanted;
    xr_obj_start_animation();
}

void xr_obj_start_animation() {
    // The cell keeps its value between calls, so without this an adjustment left by
    // xr_obj_animation_event would shift this frame's sources.
    cells::set_w(kSourceAdjust, 0);
    *reg_x.w = static_cast<uint16_t>(2 * *reg_a.b);
    *reg_a.w = static_cast<uint16_t>(8 * cells::b(kTileQueueCount));
    xr_obj_queue_tile_upload();
}

void xr_obj_animation_event() {
    *reg_a.w &= 0xFF;
    *reg_x.w &= 0xFF;
    if ((obj::f(obj::kRunFlags) & 0x40) == 0 || !changed()) return;
    // The table offset is cut to 8 bits below, so ids from 128 up wrap: 0x90 gives entry offset
    // 0x20.
    const uint8_t wanted = obj::f(obj::kGfxWanted);
    obj::f(obj::kGfxLoaded) = wanted;
    *reg_x.w = static_cast<uint8_t>(2 * wanted);
    cells::set_w(kSourceAdjust, cells::rom_w(0, kSourceAdjustTable + *reg_a.w));
    *reg_a.w = static_cast<uint8_t>(8 * cells::b(kTileQueueCount));
    xr_obj_queue_tile_upload();
    *reg_x.w = *reg_y.w;
}

void xr_obj_queue_tile_upload() {
    uint32_t p = cells::rom_w(0, obj::w(obj::kGfxTable) + *reg_x.w);
    uint32_t record = kTileQueue + *reg_a.w;
    // Tile slot 0x10 gives 0x10 * 16 + 0x6000 = 0x6100.
    uint32_t destination = (obj::w(obj::kTileSlot) * 16u + kTileBaseWord) & 0xFFFF;
    const uint16_t adjust = cells::w(kSourceAdjust);
    for (;;) {
        // Room for the record: inside the queue's 24 records.
        if (cells::b(kTileQueueCount) >= kTileQueueRoom || record < kTileQueue ||
            record + 8 > kTileQueue + 8 * kTileQueueRoom)
            break;
        cells::set_w(record + kRecordDestination, destination);
        cells::set_w(record + kRecordSource, cells::rom_w(0, p) + adjust);
        cells::set_w(record + kRecordCount, cells::rom_w(0, p + 2));
        cells::b(record + kRecordBank) = cells::rom_b(0, p + 4);
        cells::b(record + kRecordMode) = kPortMode;
        p = (p + 5) & 0xFFFF;
        // Raised only after the record's fields are written, so the count covers finished records
        // alone.
        cells::b(kTileQueueCount) = static_cast<uint8_t>(cells::b(kTileQueueCount) + 1);
        // Tests the low byte of what would be the next step word, so a step may not have 0xFF as
        // its low byte. The first chunk is taken without this test; a list therefore needs at
        // least one.
        if (cells::rom_b(0, p) == kListEnd) break;
        record += 8;
        // Steps add up from the previous chunk's destination: 0x6100 with a step of 0x100 gives
        // 0x6200.
        destination = (cells::rom_w(0, p) + destination) & 0xFFFF;
        p = (p + 2) & 0xFFFF;
    }
    *reg_y.w = static_cast<uint16_t>(p);
    *reg_a.w = 0x00FF;
}

}  // namespace morevant
