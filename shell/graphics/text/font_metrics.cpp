/*
 * Pins a few page 0 glyph sizes at compile time, and looks up a cell's metrics by checking the
 * cell's range before either table is indexed.
 */
#include "shell/graphics/text/font_metrics.h"

#include <cstddef>

static_assert(kFontPage0[0].width == 8 && kFontPage0[0].height == 10);
static_assert(kFontPage0['!' - 31].width == 3 && kFontPage0['!' - 31].height == 15);
static_assert(kFontPage0['0' - 31].width == 10 && kFontPage0['0' - 31].height == 15);
static_assert(kFontPage0['A' - 31].width == 12 && kFontPage0['A' - 31].height == 15);
// Cell 64 is the underscore (95 - 31), which fills its whole cell.
static_assert(kFontPage0[64].width == 16 && kFontPage0[64].height == 16);

const GlyphMetric* font_glyph_metrics(int32_t page, int32_t cell) {
    if (cell < 0 || cell >= kFontCells) return nullptr;
    if (page == 0) return &kFontPage0[static_cast<size_t>(cell)];
    if (page == 1) return &kFontPage1[static_cast<size_t>(cell)];
    return nullptr;
}
