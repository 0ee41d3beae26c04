// The roll call's packs (GLEN.PAC and GLE2.PAC): the actor's sprite bank, its
// cell table at the offset the roll call's load names and our own figures'
// packed images before it.
#pragma once
#include <cstdint>
#include <vector>

namespace galvo::writer {

constexpr int kRollActorImages = 15;  // the idle, act and closing poses' frames 0-14

// Our figures' colours 0-3 (bit 15 opaque): 0 clear, 1 head and hands (skin),
// 2 body (red), 3 arms and legs (green); every row of the fighters' colour
// files begins with them.
constexpr uint16_t figure_colour(int r, int g, int b) { return uint16_t(0x8000 | b << 10 | g << 5 | r); }
constexpr uint16_t kFigureColours[4] = {0, figure_colour(30, 22, 16), figure_colour(26, 4, 4),
                                        figure_colour(4, 20, 6)};

// Writes the actor's cells (image i the cell i) at `table_at` of `pack` and
// their packed images from `images_at` (offsets from the pack's start).
void roll_actor_bank(std::vector<uint8_t>& pack, uint32_t table_at, uint32_t images_at);

}  // namespace galvo::writer
