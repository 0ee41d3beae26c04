/*
 * Writes blocks of cells into the two planes' windows, anchored either at an object's stored map
 * position or at its screen position plus the scroll. The at-home and at-obj functions work out
 * the anchor and pass it to a writer, and each writer runs cells_walk with its own rule for
 * merging an entry into the old cell. The home position and the save record's reference lie as raw
 * bytes in the object's work area, so they must be filled in before a stamp reads them.
 */
#include "games/mira2/objects/streaming/map_stamps.h"

#include <cstring>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"

namespace mira2 {

namespace {

constexpr size_t kHomeOffset = 44;         // of the work area: home_x, then home_y
// Byte 116 counts from the object's start; taking off the area's own offset gives an index into
// area. With the area at byte 84 that is 32, clear of the home position at 44.
constexpr size_t kSaveRecordOffset = 116 - offsetof(GameObject, area);
constexpr uint32_t kAttrMask = 0x0000FC00;

// The casts bring the signs back: offsets 0x0020FFC8 give x 32 and y -56.
int16_t offset_x(uint32_t offsets) { return static_cast<int16_t>(offsets >> 16); }
int16_t offset_y(uint32_t offsets) { return static_cast<int16_t>(offsets & 0xFFFF); }

struct Cell {
    uint16_t first, second;
};

enum class Plane { kA, kB };

// Calls put(cell, entry) for each cell of the block in its order, the cell's
// place in the plane's window and the entry's halfwords (`words` a cell).
template <class Put>
void cells_walk(Plane plane, int16_t ring_x, int16_t map_y, uint32_t offsets, const MapStampBlock& block,
                size_t words, Put put) {
    // The sums wrap to unsigned 16 bits, so the shifts below never meet a negative value: -16
    // becomes 65520, plane A column 4095, whose low six bits are 63.
    const uint16_t x = static_cast<uint16_t>(ring_x + offset_x(offsets));
    const uint16_t y = static_cast<uint16_t>(map_y + offset_y(offsets));
    const bool a = plane == Plane::kA;
    uint8_t* window = a ? plane_a_window : plane_b_window;
    (a ? frame_state.plane_a_redraw : frame_state.plane_b_redraw) = 1;
    // A plane A object at map x 100 has ring x 164; an x offset of 32 makes 196, so the block
    // starts at column 12 and its second column goes to 11. From column 0 the next is passed on as
    // -1.
    const int32_t column0 = a ? x >> 4 : x >> 5, row0 = a ? y >> 4 : y >> 5;
    size_t next = 0;
    for (int32_t i = 0; i < block.columns; ++i)
        for (int32_t j = 0; j < block.rows; ++j, next += words) {
            // Tested before the cell is touched, so a short block leaves the rest of the window as
            // it was: 3 rows by 2 columns with 7 halfwords, two a cell, writes 3 cells and drops
            // the seventh halfword.
            if (next + words > block.entries.size()) return;
            const int32_t offset =
                a ? plane_a_cell_offset(column0 - i, row0 + j) : plane_b_cell_offset(column0 - i, row0 + j);
            Cell c;
            // The old cell is read first because put may keep part of it: the tiles stamp leaves
            // the first halfword alone, the masked ones the bits outside the mask.
            std::memcpy(&c, window + offset, sizeof c);
            put(c, &block.entries[next]);
            std::memcpy(window + offset, &c, sizeof c);
        }
}

void plain_put(Cell& c, const uint16_t* e) { c = {e[0], e[1]}; }

// With mask 0x0000FC00, an old second halfword 0x1234 and an entry 0x5678 give 0x0234 OR 0x5400 =
// 0x5634; the first halfword stays.
void masked_put(Cell& c, const uint16_t* e, uint32_t mask) {
    const uint16_t high = static_cast<uint16_t>(mask >> 16), low = static_cast<uint16_t>(mask);
    c.first = static_cast<uint16_t>((c.first & ~high) | (e[0] & high));
    c.second = static_cast<uint16_t>((c.second & ~low) | (e[1] & low));
}

int16_t home_ring_x(const GameObject& o, int16_t ring) { return static_cast<int16_t>(obj_home_x(o) + ring); }
int16_t obj_ring_x(const GameObject& o, int16_t scroll_x, int16_t ring) {
    return static_cast<int16_t>(scroll_x + whole_pixels(o.head.x) + ring);
}
int16_t obj_map_y(const GameObject& o, int16_t scroll_y) {
    return static_cast<int16_t>(scroll_y + whole_pixels(o.head.y));
}

// Plane A's 64 is the shift map_a_copy_column adds too, so a stamp meets the cells streamed from
// the same map x.
constexpr int16_t kRingA = 64, kRingB = 32;

}  // namespace

int16_t obj_home_x(const GameObject& o) {
    int16_t v;
    std::memcpy(&v, &o.area[kHomeOffset], sizeof v);
    return v;
}

int16_t obj_home_y(const GameObject& o) {
    int16_t v;
    std::memcpy(&v, &o.area[kHomeOffset + 2], sizeof v);
    return v;
}

// A work struct laid over the same area must end before byte 44, or it overwrites the position the
// at-home stamps use.
void obj_home_set(GameObject& o, int16_t x, int16_t y) {
    std::memcpy(&o.area[kHomeOffset], &x, sizeof x);
    std::memcpy(&o.area[kHomeOffset + 2], &y, sizeof y);
}

// Compares the stored value with the reference of each slot in the two pools instead of turning it
// into a pointer, so a value that matches no slot gives null. A match does not tell whether the
// slot is in use.
GameObject* obj_stamp_save_record(const GameObject& o) {
    uint32_t raw;
    std::memcpy(&raw, &o.area[kSaveRecordOffset], sizeof raw);
    if (raw == 0) return nullptr;
    ObjectArea& area = game_state.objects;
    for (GameObject& s : area.pool_a)
        if (console::Ref32<GameObject>(&s).raw() == raw) return &s;
    for (GameObject& s : area.pool_b_run)
        if (console::Ref32<GameObject>(&s).raw() == raw) return &s;
    return nullptr;
}

void obj_stamp_save_record_set(GameObject& o, GameObject* record) {
    const uint32_t raw = record == nullptr ? 0 : console::Ref32<GameObject>(record).raw();
    std::memcpy(&o.area[kSaveRecordOffset], &raw, sizeof raw);
}

void map_stamp(int16_t ring_x, int16_t map_y, uint32_t offsets, const MapStampBlock& block) {
    cells_walk(Plane::kA, ring_x, map_y, offsets, block, 2, plain_put);
}

void map_stamp_tiles(int16_t ring_x, int16_t map_y, uint32_t offsets, const MapStampBlock& block) {
    cells_walk(Plane::kA, ring_x, map_y, offsets, block, 1, [](Cell& c, const uint16_t* e) { c.second = e[0]; });
}

void map_stamp_masked(uint32_t mask, int16_t ring_x, int16_t map_y, uint32_t offsets, const MapStampBlock& block) {
    cells_walk(Plane::kA, ring_x, map_y, offsets, block, 2,
               [mask](Cell& c, const uint16_t* e) { masked_put(c, e, mask); });
}

void map_stamp_masked_nonzero(uint32_t mask, int16_t ring_x, int16_t map_y, uint32_t offsets,
                              const MapStampBlock& block) {
    cells_walk(Plane::kA, ring_x, map_y, offsets, block, 2, [mask](Cell& c, const uint16_t* e) {
        // A skipped entry still uses up its cell, so zeros make holes in the shape. One nonzero
        // halfword is enough to write both, and the zero one then clears its masked bits.
        if (e[0] != 0 || e[1] != 0) masked_put(c, e, mask);
    });
}

void map_stamp_save(int16_t ring_x, int16_t map_y, uint32_t offsets, const MapStampBlock& block,
                    GameObject* save_record) {
    int saved = 0;
    cells_walk(Plane::kA, ring_x, map_y, offsets, block, 2, [&](Cell& c, const uint16_t* e) {
        // Must come before plain_put replaces the cell. The ninth cell covers bytes 32-35 and the
        // twelfth bytes 44-47, so a record that takes that many cannot also keep its own save
        // reference and home position there.
        if (save_record != nullptr && saved < kStampSaveCells)
            std::memcpy(&save_record->area[static_cast<size_t>(saved++) * sizeof c], &c, sizeof c);
        plain_put(c, e);
    });
}

void map_stamp_at_home(uint32_t offsets, const GameObject& o, const MapStampBlock& block) {
    map_stamp(home_ring_x(o, kRingA), obj_home_y(o), offsets, block);
}

// The anchor follows the object as it moves, whereas an at-home stamp lands on the same cells
// wherever the object is now.
void map_stamp_at_obj(uint32_t offsets, const GameObject& o, const MapStampBlock& block) {
    const PlanePosition& a = game_state.world.plane_a;
    map_stamp(obj_ring_x(o, whole_pixels(a.x), kRingA), obj_map_y(o, whole_pixels(a.y)), offsets, block);
}

void map_stamp_tiles_at_home(uint32_t offsets, const GameObject& o, const MapStampBlock& block) {
    map_stamp_tiles(home_ring_x(o, kRingA), obj_home_y(o), offsets, block);
}

void map_stamp_tiles_at_obj(uint32_t offsets, const GameObject& o, const MapStampBlock& block) {
    const PlanePosition& a = game_state.world.plane_a;
    map_stamp_tiles(obj_ring_x(o, whole_pixels(a.x), kRingA), obj_map_y(o, whole_pixels(a.y)), offsets, block);
}

void map_stamp_masked_at_home(uint32_t mask, uint32_t offsets, const GameObject& o, const MapStampBlock& block) {
    map_stamp_masked(mask, home_ring_x(o, kRingA), obj_home_y(o), offsets, block);
}

void map_stamp_attr_at_home(uint32_t offsets, const GameObject& o, const MapStampBlock& block) {
    map_stamp_masked_at_home(kAttrMask, offsets, o, block);
}

void map_stamp_masked_nonzero_at_home(uint32_t mask, uint32_t offsets, const GameObject& o,
                                      const MapStampBlock& block) {
    map_stamp_masked_nonzero(mask, home_ring_x(o, kRingA), obj_home_y(o), offsets, block);
}

// An object that names no save record passes null on, and its cells are replaced unsaved.
void map_stamp_save_at_home(uint32_t offsets, const GameObject& o, const MapStampBlock& block) {
    map_stamp_save(home_ring_x(o, kRingA), obj_home_y(o), offsets, block, obj_stamp_save_record(o));
}

void map_b_stamp(int16_t ring_x, int16_t map_y, uint32_t offsets, const MapStampBlock& block) {
    cells_walk(Plane::kB, ring_x, map_y, offsets, block, 2, plain_put);
}

void map_b_stamp_at_home(uint32_t offsets, const GameObject& o, const MapStampBlock& block) {
    map_b_stamp(home_ring_x(o, kRingB), obj_home_y(o), offsets, block);
}

void map_b_stamp_at_obj(uint32_t offsets, const GameObject& o, const MapStampBlock& block) {
    const PlanePosition& b = game_state.world.plane_b;
    map_b_stamp(obj_ring_x(o, whole_pixels(b.x), kRingB), obj_map_y(o, whole_pixels(b.y)), offsets, block);
}

}  // namespace mira2
