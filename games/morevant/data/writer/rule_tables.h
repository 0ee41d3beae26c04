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
constexpr uint32_t kLevelDirectories = 0xE200;  // 0xC0 bytes a level
constexpr uint32_t kDirectoryEntries = 96;
constexpr uint32_t kListsPerLevel = 16;

void put_rule_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
