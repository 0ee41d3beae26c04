// Our tables of the game's rules in bank 00: the score entries ($A783, eight
// decimal digits each), the extra-life threshold's steps ($A7E3), the random
// pickers' tables ($A8D2, $A8E2, $A8EA, the rows at $A90A) and the random
// lists of each game level (the directories named at $DFE5, the lists at
// $DFED).
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

// The score entries in points (entry k at $A783 + 8 k).
constexpr uint32_t kScoreEntries[] = {10, 20, 30, 50, 100, 200, 300, 500, 1000, 2000, 5000, 10000};
// The threshold's steps, in ten thousands: 50 000 to 100 000, then every
// 100 000.
constexpr uint8_t kThresholdSteps[3] = {5, 10, 10};
// The table pick's bytes ($A8D2): directions, 0 or 1.
constexpr uint8_t kRandomDirections[16] = {0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0};
constexpr uint32_t kRandomRows = 27;         // $A90A up to the tile-block table at $AAC0
// Row r holds 8 r + c at its place c, but for rows 10-23, which hold the
// block formations' picks (the generator's and the head's; the pop-up
// shooters' wander, whose selector our tables let stray over the rows, may
// read them too, as any row): row 10 the piece
// count, 1-3 (a formation of n pieces takes n + 1 slots, so it fits beside
// the stage's other enemies); rows 11-14 the shape pick, 0 or 1 (1 takes the
// first chain's x pick and the shape row 23, 0 the second chain's and row
// 22); rows 15-21 the x picks, 0-6 (each the next pick's row - 15, and the
// probe offset it names: formation_probe_x); rows 22-23 the shape rows, the
// first of the four directions a formation's head and pieces take, 0, 4, 8
// or 12 (formation_direction).
constexpr uint32_t kFormationCountRow = 10, kFormationShapeRows = 11, kFormationPickRows = 15;
constexpr uint32_t kFormationShapeRowRows = 22, kFormationRowsEnd = 24;
constexpr uint32_t kFormationXPicks = 7, kFormationMostPieces = 3, kFormationDirections = 16;
constexpr uint8_t random_row_value(uint32_t row, uint32_t c) {
    if (row == kFormationCountRow) return static_cast<uint8_t>(1 + c % kFormationMostPieces);
    if (row >= kFormationShapeRows && row < kFormationPickRows) return static_cast<uint8_t>(c & 1);
    if (row >= kFormationPickRows && row < kFormationShapeRowRows) return static_cast<uint8_t>((c + row) % kFormationXPicks);
    if (row >= kFormationShapeRowRows && row < kFormationRowsEnd) return static_cast<uint8_t>(4 * ((c + row) % 4));
    return static_cast<uint8_t>(8 * row + c);
}
constexpr uint32_t kLevelDirectories = 0xE200;  // 0xC0 bytes a level
constexpr uint32_t kDirectoryEntries = 96;
constexpr uint32_t kListsPerLevel = 16;

void put_rule_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
