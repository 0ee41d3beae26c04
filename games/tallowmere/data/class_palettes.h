// Our own palettes of the class-select screen: the class palette rows (32
// rows of 32 bytes; class c's colours are the 128 bytes from row 4c) and the
// 16 colours of its text palette. Colour words:
// brightness in the top nibble, then 4-bit red, green and blue.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr int32_t kClassPaletteWords = 512;   // 32 rows of 16 words
constexpr int32_t kClassTextPaletteWords = 16;

const uint16_t* class_palette_rows();
const uint16_t* class_text_palette();

}  // namespace tallowmere
