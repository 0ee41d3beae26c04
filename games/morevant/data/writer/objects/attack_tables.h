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
// The spiral (step group 0x12: 16 directions of 1/8 pixel, so size 16 is 2
// pixels a frame): a turn every 3 to 6 frames while it speeds up to 5
// pixels, a turn and a half in 72 frames within some 64 pixels of its
// start, then straight on.
constexpr uint8_t kSpiralPairs[][2] = {{3, 16}, {3, 16}, {4, 18}, {4, 18}, {4, 20}, {4, 20}, {4, 22},
                                       {5, 24}, {5, 26}, {5, 28}, {5, 30}, {6, 32}, {6, 36}, {6, 40}};

void put_attack_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
