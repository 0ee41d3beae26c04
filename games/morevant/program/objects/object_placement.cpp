/*
 * Turns a stage's placement list into live objects as the camera travels. The index step counts
 * the entries of each column and notes the number of the first, and spawning reads a run of that
 * length from there, so entries of one column must stand together in the list. The start routine
 * builds the index before it sets the two edge cursors and fills the first columns; the scroll
 * step then moves both cursors together and spawns at one of them.
 */
#include "games/morevant/program/objects/object_placement.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/sprite_frames.h"

namespace morevant {

namespace {

using cells::b;
using cells::set_w;
using cells::w;

constexpr uint32_t kStage = 0x028D;
constexpr uint32_t kScroll1X = 0x15DD;
constexpr uint32_t kEntryBytes = 6;
constexpr uint32_t kColumns = 256;
constexpr uint8_t kSceneSpriteSet = 12;

uint16_t list_offset() { return cells::rom_w(kStageListBank, kStageLists + 2 * w(kStage)); }

uint16_t list_word(uint32_t offset) {
    return static_cast<uint16_t>(stage_list_byte(offset) | stage_list_byte(offset + 1) << 8);
}

// The scroll position on the stage's axis (layer 1's x, or y 4 bytes on).
uint16_t axis_position() { return w(kScroll1X + b(kScrollAxis)); }

}  // namespace

// Offset 0x8005 gives bank 5, address 0x8005. Past bank 0xFF the result is 0.
uint8_t stage_list_byte(uint32_t offset) {
    const uint32_t bank = kStageListBank + offset / 0x8000;
    if (bank > 0xFF) return 0;
    return cells::rom_b(static_cast<uint8_t>(bank), kStageLists + offset % 0x8000);
}

void xr_obj_list_index() {
    for (uint32_t a = kColumnCounts; a < kPlacementClearEnd; ++a) b(a) = 0;
    cells::scratch_b(0x22) = 0xFF;
    // One below 0, so the increment ahead of the first entry makes its number 0.
    cells::scratch_b(0x23) = 0xFF;
    const uint16_t p = list_offset();
    set_w(kScrollAxis, cells::rom_w(kStageListBank, kAxisSelectors + b(kStage)));
    set_w(kListFirstEntry, p + 1);
    const uint8_t count = stage_list_byte(p);
    if (count == 0) return;
    const uint32_t n = count & 0x7F;
    // With axis selector 0 and a count byte of 0x85 there are 5 entries and the key is at +4.
    const uint32_t key = (b(kScrollAxis) == 0 ? 2 : 4) + ((count & 0x80) != 0 ? 2 : 0);
    uint32_t entry = p + 1u;
    for (uint32_t k = 0; k < n; ++k, entry += kEntryBytes) {
        // Counted for left-out entries too, so the number stays the entry's position in the list.
        ++cells::scratch_b(0x23);
        const uint32_t column = list_word(entry + key) >> 5;
        if (column >= kColumns) continue;  // past the tables: left out
        ++b(kColumnCounts + column);
        if ((column & 0xFF) != cells::scratch_b(0x22)) {
            cells::scratch_b(0x22) = static_cast<uint8_t>(column);
            b(kColumnFirsts + column) = cells::scratch_b(0x23);
        }
    }
}

void xr_obj_list_start() {
    xr_obj_list_index();
    const uint16_t v = axis_position();
    // At v = 0x100 the cursors are 17 and 7, the ends of the 11 columns filled below. At v = 0 the
    // backward one wraps to 255, and the 8-bit column then runs on to 0.
    b(kForwardColumn) = static_cast<uint8_t>(static_cast<uint16_t>(v + 0x120) >> 5);
    set_w(kLastStepPosition, v);
    b(kBackwardColumn) = static_cast<uint8_t>(static_cast<uint16_t>(v - 0x20) >> 5);
    const uint8_t stage = b(kStage);
    if (stage >= 16 && stage <= 19) return;
    uint8_t column = stage == 3 || stage == 4 ? 0 : b(kBackwardColumn);
    const int columns = stage == 3 || stage == 4 ? 34 : 11;
    for (int k = 0; k < columns; ++k, ++column) {
        *reg_x.w = column;
        xr_obj_list_spawn_column();
    }
    *reg_x.w = column;
}

void xr_obj_list_scroll() {
    if (b(kStage) == 4) return;
    uint16_t d = static_cast<uint16_t>(axis_position() - w(kLastStepPosition));
    uint32_t direction = 0;
    if ((d & 0x8000) != 0) {
        direction = 2;
        d = static_cast<uint16_t>(-d);
    }
    if (d < 0x20) return;
    // Moved by the table's step and not to the camera's position, so travel left over counts
    // toward the next call.
    set_w(kLastStepPosition, w(kLastStepPosition) - cells::rom_w(kStageListBank, kStepPositions + direction));
    const uint8_t step = cells::rom_b(kStageListBank, kStepColumns + direction);
    b(kForwardColumn) = static_cast<uint8_t>(b(kForwardColumn) + step);
    b(kBackwardColumn) = static_cast<uint8_t>(b(kBackwardColumn) + step);
    *reg_x.w = direction == 0 ? b(kForwardColumn) : b(kBackwardColumn);
    xr_obj_list_spawn_column();
}

void xr_obj_list_spawn_column() {
    const uint8_t column = *reg_x.b;
    const uint8_t n = b(kColumnCounts + column);
    if (n == 0) return;
    uint8_t e = b(kColumnFirsts + column);
    uint32_t entry = w(kListFirstEntry) + kEntryBytes * e;
    for (uint32_t k = 0; k < n; ++k, ++e, entry += kEntryBytes) {
        if (b(kEntryStates + e) != 0) continue;
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
        // With no slot to be had the rest of the column is dropped; those entries keep state 0 and
        // can be created when the column is next spawned.
        if (cells::flag(kFlagN)) return;
        const uint8_t type = stage_list_byte(entry), parameter = stage_list_byte(entry + 1);
        obj::at(slot, obj::kState) = 12;
        obj::at(slot, obj::kType) = type;
        obj::at(slot, obj::kParameter) = parameter & 0x1F;
        obj::set_at_w(slot, obj::kX, list_word(entry + 2));
        obj::set_at_w(slot, obj::kY, list_word(entry + 4));
        obj::at(slot, obj::kRegistration) = e;
        // The 1 marks the entry alive even for parameter 0. A parameter with bit 7 set keeps that
        // bit here, and xr_obj_release then leaves the byte alone, so the entry is not created
        // again until the index is rebuilt.
        b(kEntryStates + e) = parameter | 1;
        set_w(0x1A9A + type, w(0x1A9A + type) + 1);
    }
}

void xr_scene_objects_load() {
    const uint8_t kept = b(kStage);
    b(kStage) = *reg_a.b;
    xr_init_object_slots();
    xr_obj_list_start();
    b(kStage) = kSceneSpriteSet;
    xr_build_sprite_frames();
    b(kStage) = kept;
}

}  // namespace morevant
