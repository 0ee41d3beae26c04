// Our tables of the platforms and stage machinery in bank 00: the
// descending platform's debris pick lists (directory entries 0x7A and 0x7C of
// every level): the delays before a piece falls (in frames) and its script
// choices, 0-3 only.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint8_t kDebrisDelayEntry = 0x7A, kDebrisScriptEntry = 0x7C;
constexpr uint8_t kDebrisDelays[3] = {24, 40, 56};
constexpr uint8_t kDebrisScripts[3] = {0, 1, 3};

void put_machinery_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
