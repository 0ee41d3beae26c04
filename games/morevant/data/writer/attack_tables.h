// Our tables of the special attacks' objects in bank 00: the guards' first
// angles by +7 ($BCF8, three bytes, a third of the circle apart), their
// radius entries by pulse step ($BCFB, sixteen bytes, up and down), and the
// spiral shots' script ($BC1A: pairs of frames to the next turn and step
// size entry, ended by a first byte of 0).
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint8_t kGuardAngles[3] = {0, 21, 42};
constexpr uint8_t kGuardRadii[16] = {12, 13, 14, 15, 16, 17, 18, 19, 20, 19, 18, 17, 16, 15, 14, 13};
constexpr uint8_t kSpiralPairs[][2] = {{6, 1}, {6, 1}, {8, 1}, {8, 2}, {10, 2}, {12, 2}};

void put_attack_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
