// Our tables of the game flow in bank 00: the sound command the title screen
// plays as it ends, by the sound option's selector ($B55A + $7E:1FDC / 2).
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kTitleEndSounds = 0xB55A;
// Effect 0x30 (the menus' decision sound) for each of the three selectors.
constexpr uint8_t kTitleEndSound[3] = {0x30, 0x30, 0x30};

void put_flow_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
