// The first edition's message block of the staff roll: 16 cells, "STAFF"
// over "ROLL" over "QZ3" one cell in (the letters' codes less 48, as the
// roll's other glyphs).
#include "games/qv2/program/ending/roll_message.h"

namespace galvo {

namespace {
constexpr uint8_t glyph(char c) { return uint8_t(c - 48); }
constexpr uint8_t E = 255, R = 254;
}  // namespace

const uint8_t qv2_roll_message[kQv2RollMessageCells] = {
    glyph('S'), glyph('T'), glyph('A'), glyph('F'), glyph('F'), R, glyph('R'), glyph('O'),
    glyph('L'), glyph('L'), R, E, glyph('Q'), glyph('Z'), glyph('3'), E};

StaffRollMessage staff_roll_message() { return {qv2_roll_message, size_t(kQv2RollMessageCells)}; }

}  // namespace galvo
