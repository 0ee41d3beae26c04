// Our staff-roll script and its header block: the roles of a made game and a
// closing line. Commands "*", "$" and "^" take 30 bytes each (the rest
// padded with spaces); every other line ends with "/".
#include <array>
#include <string_view>

#include "games/galvo/engine/battle/ending/ending.h"

namespace galvo {

namespace {

// The tile font has no "P" (its cell is the space): the lines do without.
constexpr std::string_view kLines[] = {
    "$", "/", "/", "*12", "CODE/", "/", "*00", "ENGINE AND FLOW/", "BATTLE AND SCREENS/", "/", "/",
    "*12", "ART/", "/", "*00", "FIGHTERS/", "STAGES/", "/", "/", "*12", "SOUND/", "/", "*00",
    "MUSIC AND EFFECTS/", "/", "/", "^", "/", "/", "*05", "THANK YOU!/", "/", "/", "/", "@",
};

constexpr size_t script_bytes() {
    size_t n = 0;
    for (std::string_view l : kLines) n += (l[0] == '*' || l[0] == '$' || l[0] == '^') ? kRollCommandBytes : l.size();
    return n;
}

constexpr std::array<uint8_t, script_bytes()> build() {
    std::array<uint8_t, script_bytes()> s{};
    size_t at = 0;
    for (std::string_view l : kLines) {
        const bool padded = l[0] == '*' || l[0] == '$' || l[0] == '^';
        const size_t end = at + (padded ? kRollCommandBytes : l.size());
        for (char c : l) s[at++] = uint8_t(c);
        while (at < end) s[at++] = ' ';
    }
    return s;
}

constexpr auto kScript = build();

}  // namespace

const uint8_t* staff_roll_script() { return kScript.data(); }
size_t staff_roll_script_bytes() { return kScript.size(); }

// "STAFF" over "ROLL" in the block's glyph codes (the letters' codes less
// 48, as the lines' glyphs), the other cells empty.
constexpr uint8_t glyph(char c) { return uint8_t(c - 48); }
constexpr uint8_t E = 255, R = 254;
const uint8_t staff_roll_header[kRollHeaderCells] = {
    glyph('S'), glyph('T'), glyph('A'), glyph('F'), glyph('F'), R, E, glyph('R'), glyph('O'), glyph('L'), glyph('L'),
    E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E};

}  // namespace galvo
