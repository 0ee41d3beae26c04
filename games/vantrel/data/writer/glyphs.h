// Our glyph shapes for the test disc's character sheets and large font:
// 7 rows of up to 7 columns ('#' set), for the characters the game writes.
#pragma once

namespace vantrel::writer {

struct GlyphShape {
    char character;  // the shape's character; 0 ends the table
    const char* rows[7];
};

// Digits, letters, the signs the texts use and the four button marks
// (characters 1-4: circle, cross, square, triangle).
extern const GlyphShape kGlyphShapes[];

// The shape of a character, or null.
const GlyphShape* glyph_shape(char c);

}  // namespace vantrel::writer
