// The files the writer puts into the test disc's VANTREL/PSX_DATA folder:
// the start-up pictures as DEE files (ours: a glyph set of our own, plain
// sprite and tile shapes in the palettes' colour numbers) and the sound
// files the module's sound tables describe (plain tones).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "games/vantrel/data/writer/dee_writer.h"

namespace vantrel::writer {

struct DiscFile {
    std::string name;  // below PSX_DATA
    std::vector<uint8_t> bytes;
};

// The pictures before packing, each the size its place in video memory
// takes.
Picture char_sheet();    // 256 x 128: 256 codes in 8x8 cells, twice side by side
Picture char7_sheet();   // 128 x 128: codes 0-111 in 7x7 shapes
Picture large_font();    // 256 x 160: 21 glyphs of 12x12 a row
Picture sprite_bank(int bank);  // 512 x 128: 256 codes of 16x16
Picture tile_sheet(int sheet);  // 512 x 128: 256 tiles of 16x16
Picture card_picture();  // 144 x 96

// Colours of a TIM whose table the module does not load, and of the large
// font's and the card's tables (256 entries).
std::vector<uint16_t> unused_colours();
std::vector<uint16_t> font_colours();
std::vector<uint16_t> card_colours();

std::vector<DiscFile> disc_files();

}  // namespace vantrel::writer
