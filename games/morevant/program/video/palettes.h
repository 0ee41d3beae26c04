// Palette loading: the 256-colour buffer at work RAM $F400-$F5FF (buffer
// offset = 2 x colour) changed by colour words from the ROM image's palette
// sets (09:$E800, 256 bytes a set, colours 0-127) and colour lists (04:$984F:
// the word at $984F + t is the offset from $984F of a list); every change but
// a bare list copy raises the update request $0331, which the frame routine
// serves.
//
// A list copy writes colour 0 of every group of 16 as 0 without taking a list
// word. It writes inside the buffer only (a range past colour 255 is cut),
// and a count of 0 copies nothing.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kPaletteBuffer = 0xF400;   // work RAM $7E
constexpr uint32_t kPaletteBufferBytes = 0x200;
constexpr uint32_t kPaletteRequest = 0x0331;  // byte
constexpr uint8_t kPaletteSetBank = 0x09;
constexpr uint32_t kPaletteSets = 0xE800;
constexpr uint8_t kColourListBank = 0x04;
constexpr uint32_t kColourLists = 0x984F;
constexpr uint32_t kPaletteRows = 0x9877;     // bank 04: rows of a 2-byte lead and 3 colour words

// Modes of xr_load_palette_set.
constexpr uint32_t kSetOfStage = 0, kSetOfA = 2;

// A = set (low byte): mode 0 the stage's set, colours 0-127; mode 2 set A,
// colours 0-127; another mode the stage's set, colours 32-127; then $0331 += 1.
void xr_load_palette_set(uint32_t mode);
// A = colour count, X = list offset t, Y = buffer offset: A = the last word.
void xr_copy_palette_words();
// The same, then $0331 += 1.
void xr_load_palette_entries();
// A = list index: 64 colours from list 2 A into colours 192-255; $0331 += 1.
void xr_load_palette_by_index();
// xr_load_palette_by_index with the word at $028D.
void xr_load_stage_palette();
// Colours 0-15 from list 28, 128-191 from list 30, then the stage's palette.
void xr_load_base_palettes();
// The three colours of the row table's first row into colours 193-195;
// $0331 += 1.
void xr_load_palette_rows();

}  // namespace morevant
