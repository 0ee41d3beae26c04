/*
 * Turns queued objects into 8-byte sprite entries and copies stage blocks into tile maps.
 * video_lists_build runs the whole fill: list 0, then lists 2 and 3 and the players merged by
 * depth, then list 4, so the order of emission is the order in the table. The emitters share the
 * write position in A4, the end of the table and two counters in work RAM, all set by
 * sprite_fill_begin, which has to come first. sprite_fill_end then blanks leftovers, and only
 * after it are the tables swapped.
 */
#include "games/tallowmere/program/video/sprite_tables.h"

#include <algorithm>
#include <iterator>

#include "games/tallowmere/data/map_blocks.h"
#include "games/tallowmere/data/sprite_shapes.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

namespace {

constexpr uint32_t kEntries = kSpriteTableBytes / 8;
constexpr uint16_t kMirrorX = 0x20, kMirrorY = 0x40;

// The end of the table being filled: an emitter never writes past it, so a
// descriptor whose grid is larger than its count drops its last cells.
uint32_t g_table_end = 0;

uint32_t table_of(int32_t which) { return image_address(which ? kImageSpriteTable1 : kImageSpriteTable0); }
int32_t filling() { return a5_b(kSpriteFlag) & 1; }

// Entry y: the board's y with its low byte inverted, plus 1 (the board's
// vertical axis points up).
uint16_t entry_y(int32_t y) { return static_cast<uint16_t>((static_cast<uint16_t>(y) ^ 0xFF) + 1); }

void entry_put(uint32_t x, uint32_t y, uint32_t code, uint32_t attribute) {
    // A refused entry leaves A4 in place. The free count is not corrected here, as the emitters
    // charge it before they write.
    if (M68kRegs.A4 + 8 > g_table_end || M68kRegs.A4 < g_table_end - kSpriteTableBytes) return;
    m68k_write_w(M68kRegs.A4, x);
    m68k_write_w(M68kRegs.A4 + 2, y);
    m68k_write_w(M68kRegs.A4 + 4, code);
    m68k_write_w(M68kRegs.A4 + 6, attribute);
    M68kRegs.A4 += 8;
}

// The count is signed and may fall below 0, because it is charged from descriptor counts and not
// from entries written; sprite_fill_end clamps it.
void free_add(int32_t n) { a5_ww(kSpriteFree, static_cast<uint32_t>(a5_rw_s(kSpriteFree) + n)); }

AnchorOffset anchor_of(uint32_t desc) {
    const uint8_t i = m68k_read_b(desc + frame_desc::anchor);
    // An index past the table gives no offset instead of a read beyond it.
    return i < kAnchorOffsets ? kAnchorOffsetTable[i] : AnchorOffset{0, 0};
}

// Bit 0 of the flags replaces attribute bits 0-4, bit 1 the two mirror bits. With palette 5,
// 0x1123 becomes 0x1125. The object's byte is ORed in whole, so a palette above 0x1F would spill
// into the mirror bits.
uint16_t with_replacements(uint32_t o, uint16_t attribute) {
    const uint8_t flags = obj_b(o, obj::draw_flags);
    if (flags & 1) attribute = static_cast<uint16_t>((attribute & ~0x1F) | obj_b(o, obj::palette));
    if (flags & 2) attribute = static_cast<uint16_t>((attribute & ~0x60) | obj_b(o, obj::flip));
    return attribute;
}

struct Emit {
    uint32_t o, desc;
    int32_t x, y;        // board position of the object on the screen
    uint16_t attribute;  // the object's attribute (kinds 0-2)
};

// The shadow loses one size for every 16 pixels of height, down to size 1: size 5 at height 40
// gives 3. An object at height 0 or with size 0 has none.
void shadow_emit(const Emit& e, uint16_t used_attribute) {
    int32_t s = static_cast<int8_t>(obj_b(e.o, obj::shadow));
    uint16_t h = obj_w(e.o, obj::y_pixel);
    if (s == 0 || h == 0) return;
    for (;;) {
        if (s == 1) break;
        if (h < 16) break;  // the subtraction borrows: the height turned negative
        h = static_cast<uint16_t>(h - 16);
        const int32_t before = s;
        s = static_cast<int8_t>(s - 1);
        // Catches a negative size that wraps from -128 to 127: size -1 gets there at height 2048
        // and becomes 1. A size still negative after the loop is rejected below.
        if ((before < 0) != (s < 0)) {
            s = 1;
            break;
        }
    }
    if (s < 1 || s >= kShadowSizes) return;  // a shadow size past the table
    const ShadowShape& shape = kShadowTable[s];
    const int32_t budget = a5_rw_s(kSpritePieces) - shape.entries;
    // The object itself is already in the table, so running out of pieces here costs only the
    // shadow.
    if (budget < 0) return;
    a5_ww(kSpritePieces, static_cast<uint32_t>(budget));
    free_add(-1);
    int32_t sx = m68k_read_w(e.desc + frame_desc::shadow_x);
    sx = static_cast<int16_t>(sx);
    if (used_attribute & kMirrorX) sx = -sx;
    const int32_t x = obj_ws(e.o, obj::x_pixel) - a5_rw_s(kCameraX) + 64 + sx + shape.x_offset;
    // The height (y_pixel) is left out, unlike in object_emit, so the shadow stays on the ground
    // while the object rises.
    const int32_t y = obj_ws(e.o, obj::z_pixel) - a5_rw_s(kCameraY) + 8;
    entry_put(static_cast<uint16_t>(x), entry_y(y), shape.code, shape.attribute);
}

void kind0(const Emit& e) {
    const int16_t code = static_cast<int16_t>(m68k_read_w(e.desc + frame_desc::pieces));
    // A negative code gives neither an entry nor a shadow, and is not charged to the free count.
    if (code < 0) return;
    free_add(-1);
    AnchorOffset a = anchor_of(e.desc);
    int32_t dx = a.dx, dy = a.dy;
    const int32_t width = (e.attribute >> 8) & 15, height = (e.attribute >> 12) & 15;
    // One entry covers the whole sprite, and the attribute holds its width and height less one, so
    // mirroring has to allow for the full size. Three tiles wide with dx = -24 gives 24 - 32 - 16
    // = -24: a centred sprite stays centred.
    if (e.attribute & kMirrorX) dx = -dx - 16 * width - 16;
    if (e.attribute & kMirrorY) dy = 16 * height - dy + 16;
    entry_put(static_cast<uint16_t>(e.x + dx + 64), entry_y(e.y + dy), static_cast<uint16_t>(code), e.attribute);
    shadow_emit(e, e.attribute);
}

// The anchor of kinds 1-4 in entry coordinates.
void grid_anchor(const Emit& e, uint16_t mirror_from, int32_t* ax, int32_t* ay) {
    // The whole count is charged up front; grid gives back the cells it clips.
    free_add(-static_cast<int16_t>(m68k_read_w(e.desc + frame_desc::count)));
    const AnchorOffset a = anchor_of(e.desc);
    int32_t dx = a.dx, dy = a.dy;
    // Only one tile is allowed for, since the callers reverse their steps as well. Four columns
    // from dx = -32 cover -32 to 16; mirrored they start at 16 and run back to -32.
    if (mirror_from & kMirrorX) dx = -dx - 16;
    if (mirror_from & kMirrorY) dy = 16 - dy;
    *ax = e.x + dx + 64;
    *ay = entry_y(e.y + dy);
}

void kind1(const Emit& e) {
    int32_t x, y;
    grid_anchor(e, e.attribute, &x, &y);
    const uint32_t n = m68k_read_w(e.desc + frame_desc::count);
    uint32_t p = e.desc + frame_desc::pieces;
    for (uint32_t i = 0; i < n; ++i, p += 6) {
        const int16_t step_x = static_cast<int16_t>(m68k_read_w(p)), step_y = static_cast<int16_t>(m68k_read_w(p + 2));
        const int16_t code = static_cast<int16_t>(m68k_read_w(p + 4));
        // The offsets add up from piece to piece, so a piece with a negative code still moves the
        // position for those after it.
        x += (e.attribute & kMirrorX) ? -step_x : step_x;
        y += (e.attribute & kMirrorY) ? -step_y : step_y;
        if (code >= 0)
            entry_put(static_cast<uint16_t>(x), static_cast<uint16_t>(y), static_cast<uint16_t>(code), e.attribute);
    }
}

// Kinds 2-4: rows x columns cells from the pieces, row by row. `own` cells
// carry an attribute word after every code that is not a hole.
void grid(const Emit& e, int32_t rows, int32_t columns, uint16_t mirror, uint16_t attribute, bool own) {
    int32_t x0, y;
    grid_anchor(e, mirror, &x0, &y);
    uint32_t p = e.desc + frame_desc::pieces;
    const int32_t step_x = (mirror & kMirrorX) ? -16 : 16, step_y = (mirror & kMirrorY) ? -16 : 16;
    for (int32_t r = 0; r < rows; ++r, y += step_y) {
        int32_t x = x0;
        for (int32_t c = 0; c < columns; ++c, x += step_x) {
            const int16_t code = static_cast<int16_t>(m68k_read_w(p));
            p += 2;
            if (code < 0) continue;  // a hole
            uint16_t cell_attribute = attribute;
            // The attribute word is read before the clip test: a hole takes 2 bytes and a filled
            // cell 4, so skipping the read for a clipped cell would misplace all that follow.
            if (own) {
                cell_attribute = m68k_read_w(p);
                p += 2;
            }
            // Compared unsigned, so a negative x is dropped too (-1 is 0xFFFF). Entry x is screen
            // x plus 64, so cells from -64 to 384 are kept.
            if (static_cast<uint16_t>(x) > 0x1C0) {
                free_add(1);  // dropped: the entry goes back
                continue;
            }
            // The high byte is cleared because kinds 2 and 4 pass an attribute whose bits 8-15 may
            // hold a size; each cell has to be a single tile.
            entry_put(static_cast<uint16_t>(x), static_cast<uint16_t>(y), static_cast<uint16_t>(code),
                      cell_attribute & 0x00FF);
        }
    }
}

void kind2(const Emit& e) {
    // The size comes from the attribute's top two digits: 0x2300 gives 3 rows of 4 columns.
    grid(e, ((e.attribute >> 12) & 15) + 1, ((e.attribute >> 8) & 15) + 1, e.attribute, e.attribute, false);
    shadow_emit(e, e.attribute);
}

void kind3(const Emit& e) {
    const uint16_t size = m68k_read_w(e.desc + frame_desc::attribute);
    // Taken without the object's replacements: here it only sets the direction of the grid, and
    // each cell brings its own attribute.
    const uint16_t mirror = m68k_read_w(e.desc + frame_desc::attribute2);
    grid(e, (size >> 8) + 1, (size & 0xFF) + 1, mirror, 0, true);
    shadow_emit(e, size);
}

void kind4(const Emit& e) {
    const uint16_t size = m68k_read_w(e.desc + frame_desc::attribute);
    // The replacements are applied again because object_emit made them on the other word, which
    // holds the grid size for this kind.
    const uint16_t attribute = with_replacements(e.o, m68k_read_w(e.desc + frame_desc::attribute2));
    grid(e, (size >> 8) + 1, (size & 0xFF) + 1, attribute, attribute, false);
}

using Emitter = void (*)(const Emit&);
constexpr Emitter kEmitters[5] = {kind0, kind1, kind2, kind3, kind4};

// An object address the lists may hold: a slot inside the image.
bool object_ok(uint32_t o) { return image_contains(o, kObjectBytes); }

void emit_at(uint32_t o) {
    if (!object_ok(o)) return;
    M68kRegs.A0 = o;
    object_emit();
}

// Draw list n emitted from its top, then emptied.
void list_emit_and_reset(int n) {
    const uint16_t count_cell = static_cast<uint16_t>(kDrawListCounts + 2 * n);
    const uint16_t top_cell = static_cast<uint16_t>(kDrawListTops + 4 * n);
    const uint16_t count = a5_rw(count_cell);
    if (count != 0) {
        // The count is held to the list's capacity, so a count cell that is too large cannot carry
        // the read further than that.
        M68kRegs.D7 = std::min<uint16_t>(count, kDrawLists[n].capacity);
        M68kRegs.A1 = a5_rl(top_cell);
        draw_list_emit();
    }
    // The lists are stacks that grow down from stack_end, so an empty list has its top there.
    a5_wl(top_cell, a5_address(kDrawLists[n].stack_end));
    a5_ww(count_cell, 0);
}

// The sort list as it is gathered (at most draw list 1's capacity).
struct SortList {
    uint32_t items[237];
    uint32_t size = 0;
    void push(uint32_t o) {
        // Pointers beyond the array or outside the image are dropped without notice, which also
        // bounds the write back into list 1's storage.
        if (size < std::size(items) && image_contains(o, kObjectBytes)) items[size++] = o;
    }
};
SortList g_sort;

// The pointers of draw list n from its top, at most its capacity.
void list_take(int n, SortList* into) {
    const uint16_t count_cell = static_cast<uint16_t>(kDrawListCounts + 2 * n);
    const uint16_t top_cell = static_cast<uint16_t>(kDrawListTops + 4 * n);
    const uint32_t count = std::min<uint32_t>(a5_rw(count_cell), kDrawLists[n].capacity);
    const uint32_t top = a5_rl(top_cell), end = a5_address(kDrawLists[n].stack_end);
    // Stops at the end of the stack as well as at the count, in case top and count disagree.
    for (uint32_t i = 0; i < count && top + 4 * i + 4 <= end; ++i) into->push(m68k_read_l(top + 4 * i));
    a5_wl(top_cell, end);
    a5_ww(count_cell, 0);
}

}  // namespace

void sprite_fill_begin() {
    // Entries used are later worked out as 255 minus this cell, so sprite_fill_end depends on the
    // same starting value.
    a5_ww(kSpriteFree, 255);
    a5_ww(kSpritePieces, 255);
    M68kRegs.A4 = table_of(filling());
    g_table_end = M68kRegs.A4 + kSpriteTableBytes;
}

void draw_list_emit() {
    const uint32_t count = m68k_low_w(M68kRegs.D7);
    const uint32_t top = M68kRegs.A1;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t o = m68k_read_l(top + 4 * i);
        if (!object_ok(o)) continue;
        // Values 0-3 draw the object alone, 8-11 the object before its linked one, the rest the
        // linked one first. The linked object's own link is not followed.
        const uint8_t kind = obj_b(o, obj::draw_link);
        const uint32_t link = obj_l(o, obj::linked);
        if (kind <= 3) {
            emit_at(o);
        } else if (kind >= 8 && kind <= 11) {
            emit_at(o);
            emit_at(link);
        } else {
            emit_at(link);
            emit_at(o);
        }
    }
}

void object_emit() {
    const uint32_t o = M68kRegs.A0;
    if (obj_b(o, obj::active) == 0 || obj_b(o, obj::on_screen) == 0) return;
    const uint32_t desc = obj_l(o, obj::frame);
    if (desc == 0) return;
    const int32_t budget = a5_rw_s(kSpritePieces) - static_cast<int16_t>(m68k_read_w(desc + frame_desc::count));
    // An object that does not fit is dropped whole, yet later ones may still fit: with 10 pieces
    // left, one of 12 is skipped and one of 8 drawn.
    if (budget < 0) return;
    a5_ww(kSpritePieces, static_cast<uint32_t>(budget));
    Emit e;
    e.o = o;
    e.desc = desc;
    e.x = obj_ws(o, obj::x_pixel) - a5_rw_s(kCameraX);
    e.y = obj_ws(o, obj::y_pixel) + obj_ws(o, obj::z_pixel) - a5_rw_s(kCameraY);
    e.attribute = with_replacements(o, m68k_read_w(desc + frame_desc::attribute));
    // The byte holds the kind times 4. Values 5-7 have no emitter and draw nothing, though their
    // pieces have been charged.
    const uint32_t kind = (m68k_read_b(desc + frame_desc::kind) & 0x1F) / 4;
    if (kind < 5) kEmitters[kind](e);
}

void sprite_fill_end() {
    const int32_t which = filling();
    // Each table keeps its own last count, since what is stale in it dates from two fills ago and
    // not from the previous one.
    const uint16_t last_cell = which ? kSpriteFreeLast1 : kSpriteFreeLast0;
    const int32_t now = a5_rw_s(kSpriteFree), last = a5_rw_s(last_cell);
    if (now > last) {
        // The entries this fill left that the last one used, set to 0 (a
        // one-tile sprite at board position 0, 0, off the picture).
        const uint32_t table = table_of(which);
        // With 200 free now and 180 last time, entries 55 to 74 are cleared.
        const int32_t from = std::clamp<int32_t>(255 - now, 0, kEntries);
        const int32_t to = std::clamp<int32_t>(255 - last, 0, kEntries);
        for (int32_t i = from; i < to; ++i)
            for (uint32_t b = 0; b < 8; b += 4) m68k_write_l(table + 8 * i + b, 0);
    }
    a5_ww(last_cell, static_cast<uint32_t>(now));
}

void video_lists_build() {
    m68k_load_a5();
    sprite_fill_begin();
    list_emit_and_reset(0);

    // The sort list in draw list 1's storage: lists 2 and 3, then the active
    // players, the nearest (smallest depth) first.
    SortList& sorted = g_sort;
    // The list is static and keeps its items between calls, so it has to be emptied first.
    sorted.size = 0;
    list_take(2, &sorted);
    list_take(3, &sorted);
    for (int p = 0; p < kPlayerCount; ++p) {
        const uint16_t record = static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes * p);
        if (a5_b(record) != 0) sorted.push(a5_address(record));
    }
    uint32_t* item = sorted.items;
    // An exchange sort that does not keep the order of equal depths: 5a, 5b, 3 comes out as 3, 5b,
    // 5a.
    for (uint32_t i = 0; i + 1 < sorted.size; ++i)
        for (uint32_t j = i + 1; j < sorted.size; ++j)
            if (obj_ws(item[i], obj::z_pixel) > obj_ws(item[j], obj::z_pixel)) std::swap(item[i], item[j]);
    const uint32_t end = a5_address(kDrawLists[1].stack_end);
    // The sorted list is laid against the end of list 1's stack, over anything queued there. Its
    // top and count stay set after the fill, unlike those of the other lists.
    const uint32_t top = end - 4 * sorted.size;
    for (uint32_t i = 0; i < sorted.size; ++i) m68k_write_l(top + 4 * i, item[i]);
    a5_wl(static_cast<uint16_t>(kDrawListTops + 4), top);
    a5_ww(static_cast<uint16_t>(kDrawListCounts + 2), sorted.size);
    if (sorted.size != 0) {
        M68kRegs.D7 = static_cast<int32_t>(sorted.size);
        M68kRegs.A1 = top;
        draw_list_emit();
    }

    list_emit_and_reset(4);
    sprite_fill_end();
    // Has to be read before the flag flips, or it would name the table about to be filled.
    const uint32_t done = table_of(filling());
    a5_wb(kSpriteFlag, a5_b(kSpriteFlag) ^ 1);
    a5_wl(kSpriteTableDone, done);
}

namespace {

// Copies `cells` cells into the layer's map from A1 on, each long plus
// `offset`, wrapping inside the map page of `page_bytes` that holds A1.
void block_put(const uint32_t* block, int32_t cells, uint32_t map, uint32_t page_bytes, uint32_t offset) {
    const uint32_t at = M68kRegs.A1;
    // A missing block or an A1 outside this layer's map writes nothing.
    if (block == nullptr || !image_contains(at, 4) || image_offset(at) < map || image_offset(at) >= map + kTileMapBytes)
        return;
    const uint32_t rel = image_offset(at) - map;
    const uint32_t page = rel & ~(page_bytes - 1);
    for (int32_t i = 0; i < cells; ++i) {
        // The mask needs a page size that is a power of two. In a 0x1000 page, a block at 0x1FF8
        // puts its third cell at 0x1000, the start of the same page.
        const uint32_t in_page = (rel - page + 4u * static_cast<uint32_t>(i)) & (page_bytes - 1);
        m68k_write_l(image_address(map + page + in_page), block[i] + offset);
    }
}

}  // namespace

void scroll2_map_block_put() { block_put(scroll2_block(M68kRegs.D0), 256, kImageScroll2Map, 0x1000, 0x4800); }

void scroll3_map_block_put() { block_put(scroll3_block(M68kRegs.D0), 64, kImageScroll3Map, 0x800, 0x1B00); }

}  // namespace tallowmere
