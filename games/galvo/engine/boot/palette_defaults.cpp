// The built-in default colours the boot task writes into the working
// palettes: set 6 colours 16-31, set 8 colours 0-31 and 128-255.
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/palettes/palettes.h"

namespace galvo {

namespace {

constexpr uint16_t rgb(int r, int g, int b) { return static_cast<uint16_t>(0x8000 | r | g << 5 | b << 10); }

// A ramp of `count` colours from black to the given colour (5-bit parts);
// colour 0 of a run stays transparent.
void ramp(uint16_t* to, int count, int r, int g, int b) {
    to[0] = 0;
    for (int i = 1; i < count; ++i) to[i] = rgb(r * i / (count - 1), g * i / (count - 1), b * i / (count - 1));
}

}  // namespace

void palette_defaults_set() {
    ramp(working_palettes + 6 * kPaletteSetColours + 16, 16, 31, 31, 31);  // grey text
    ramp(working_palettes + 8 * kPaletteSetColours, 16, 31, 28, 8);         // gold captions
    ramp(working_palettes + 8 * kPaletteSetColours + 16, 16, 8, 20, 31);    // blue captions
    for (int block = 0; block < 8; ++block)  // eight 16-colour rows of backdrop shades
        ramp(working_palettes + 8 * kPaletteSetColours + 128 + 16 * block, 16, 4 * block, 12, 31 - 3 * block);
    ++palette_dirty_count;
}

}  // namespace galvo
