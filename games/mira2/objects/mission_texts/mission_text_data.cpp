// The five mission reports (our own words) and the tall letters' font table.
#include <array>
#include <cstddef>

#include "games/mira2/framework/text/text_items.h"
#include "games/mira2/objects/mission_texts/mission_texts.h"

namespace mira2 {

namespace {

// A tall glyph whose lower half is blank too (codes above 4095 draw nothing).
constexpr uint16_t kTallBlank = 0x1000;

constexpr std::array<uint16_t, 256> make_font() {
    std::array<uint16_t, 256> f{};
    for (uint16_t& g : f) g = kTallBlank;
    return f;
}

// Start (36, 4), attribute 17, 5 frames a typed code; the text to '@'.
template <size_t N>
constexpr std::array<uint8_t, N + 5> record(const char (&text)[N]) {
    std::array<uint8_t, N + 5> r{};
    r[0] = 36, r[1] = 4, r[2] = 17, r[3] = 0, r[4] = 5, r[5] = 0;
    for (size_t i = 0; i + 1 < N; ++i) r[6 + i] = static_cast<uint8_t>(text[i]);
    return r;
}

constexpr auto kStage0 = record("%%THE LANDING SUCCEEDED./%%%%%OUR UNITS MOVE IN.@");
constexpr auto kStage1 = record("%%%THE ENEMY TANK LINE/%%%%%%%%IS BROKEN.@");
constexpr auto kStage2 = record("%%%%ENEMY SPECIAL UNIT/%%%%%%%%\"UNIT SEVEN\"/%%%%%%IS NEUTRALISED.@");
constexpr auto kStage3 = record(
    "%%THE MOUNTAIN PASS IS/%%%%%%%%PENETRATED./%/%%%NEXT ORDER. TAKE OUT/%%%ENEMY HEADQUARTERS.@");
constexpr auto kStage4 = record(
    "%%%ENEMY SUPPLY LINE/%%%%%%%IS DESTROYED./%/%%%%%%PROCEED TO THE/%%%%%%%%%FINAL BASE.@");

}  // namespace

const std::array<uint16_t, 256> mission_font = [] {
    std::array<uint16_t, 256> f = make_font();
    for (int n = 0; n < 26; ++n) f[static_cast<size_t>(n)] = glyph_table[static_cast<size_t>(kGlyphTallLetters + n)];
    for (int d = 0; d < 10; ++d)
        f[static_cast<size_t>(('0' + d - 65) & 255)] = glyph_table[static_cast<size_t>(kGlyphTallDigits + d)];
    return f;
}();

const uint8_t* const mission_texts[kMissionTexts] = {kStage0.data(), kStage1.data(), kStage2.data(), kStage3.data(),
                                                      kStage4.data()};

}  // namespace mira2
