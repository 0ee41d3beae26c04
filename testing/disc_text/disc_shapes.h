// The shapes the test disc's fonts draw, to read drawn pictures with
// (testing/harness/screen_text.h): the caption pictures' words and the cell
// fonts' letters. Header only; a test program that includes it links
// testdisc_writer.
#pragma once
#include <string>
#include <vector>

#include "testing/harness/screen_text.h"
#include "tools/testdisc/disc_windows.h"
#include "tools/testdisc/pixel_font.h"

namespace disc_text {

// A caption word as the caption pictures draw it in a box of width x height:
// ink where its coverage is at least half.
inline harness::Shape caption_shape(const std::string& word, int width, int height) {
    const std::vector<uint8_t> cover = testdisc::caption_coverage(word, width, height);
    harness::Shape s{word, {width, height, std::vector<uint8_t>(cover.size(), 0)}};
    for (size_t i = 0; i < cover.size(); ++i) s.mask.on[i] = cover[i] >= 128 ? 1 : 0;
    return s;
}

inline std::vector<harness::Shape> caption_shapes(const std::vector<std::string>& words, int width, int height) {
    std::vector<harness::Shape> out;
    for (const std::string& w : words)
        if (!w.empty()) out.push_back(caption_shape(w, width, height));
    return out;
}

// The letters of `characters` in a cell of width x height, placed as
// `placing` says; with `shadow_is_ink` the glyph's shadow pixels count as
// ink too.
inline std::vector<harness::Shape> pixel_font_shapes(const std::string& characters, int width, int height,
                                                     const testdisc::GlyphPlacing& placing,
                                                     bool shadow_is_ink = false) {
    std::vector<harness::Shape> out;
    for (char c : characters) {
        const std::vector<uint8_t> cell =
            testdisc::pixel_glyph_cell(static_cast<unsigned char>(c), width, height, placing);
        harness::Shape s{std::string(1, c), {width, height, std::vector<uint8_t>(cell.size(), 0)}};
        for (size_t i = 0; i < cell.size(); ++i)
            s.mask.on[i] = cell[i] == testdisc::kCellInk || (shadow_is_ink && cell[i] == testdisc::kCellShadow);
        out.push_back(s);
    }
    return out;
}

// Every character our pixel font draws: digits, capitals and the signs.
inline std::string pixel_font_characters() {
    std::string s;
    for (int c = 33; c < 127; ++c)
        if ((c < 'a' || c > 'z') && testdisc::pixel_glyph(static_cast<uint32_t>(c)) != nullptr) s += char(c);
    return s;
}

}  // namespace disc_text
