// Sprite-table building: once a frame of play the objects queued in the draw
// lists become entries (x, y, code, attribute) of one of two sprite tables,
// filled in turn so that the renderer always draws a finished one; and the
// writers of stage map blocks into the tile maps of scroll layers 2 and 3.
// Translated routines on M68kRegs.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// Work-RAM cells (A5+).
constexpr uint16_t kSpriteFlag = 0x93A4;       // bit 0 set: table 1 is being filled
constexpr uint16_t kSpriteFree = 0x9398;       // entries still free in this fill
constexpr uint16_t kSpritePieces = 0x939A;     // pieces still allowed in this fill
constexpr uint16_t kSpriteFreeLast0 = 0x939C;  // the free count at the end of table 0's last fill
constexpr uint16_t kSpriteFreeLast1 = 0x939E;

// Frame descriptor fields.
namespace frame_desc {
constexpr uint32_t anchor = 0;      // byte: index into the anchor offsets
constexpr uint32_t kind = 1;        // byte: bits 0-4 emitter kind x 4
constexpr uint32_t count = 2;       // word: entries counted
constexpr uint32_t attribute2 = 6;  // word: kinds 3 and 4
constexpr uint32_t attribute = 8;   // word: kinds 0-2 the attribute, 3 and 4 the grid size
constexpr uint32_t shadow_x = 10;   // word, signed
constexpr uint32_t pieces = 14;
}  // namespace frame_desc

void video_lists_build();
void sprite_fill_begin();
void draw_list_emit();  // D7 = count, A1 = list top
void object_emit();     // A0 = object
void sprite_fill_end();
void scroll2_map_block_put();  // D0 = block, A1 = map position
void scroll3_map_block_put();

}  // namespace tallowmere
