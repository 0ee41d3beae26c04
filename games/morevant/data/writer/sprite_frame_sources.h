// Our sprite frames in their compact form in the program image's bank 05, as
// the sprite frame builder expands them into work RAM $7E:2000 on: every
// stage number (0-31) names one group list of two groups of 192 frames, so
// the pointer table's 384 entries all name frames; the frames are six small
// animations taken in turn (a still 16 x 16 picture, a walk of four frames,
// a 32 x 32 picture of four pieces in two frames, a picture from base tile
// offsets with a skipped byte, two 8 x 8 pieces of the fixed offset index, a
// one-shot burst holding its last frame), one of each kind of run; the
// entries of the scripts timed by their frame timer (the scene actors'
// $7E:21A4 and $21D8, the grabbers' $21B6 and $21BE, the coil guardian's
// $21EC and $21E6), the pop that ends an object awarding its score
// ($7E:2078), the hopper's hurt ($7E:21F4) and the patrol gunner's aim
// ($7E:21C4) take the burst, the sentry's firing ($7E:21D6) the still
// picture, the surface lurker's wait before its fan ($7E:21A8) a still
// picture of 0x7F frames.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kSpriteStages = 32;
constexpr uint32_t kSpriteFramesPerGroup = 192;
constexpr uint32_t kSpriteFrameKinds = 6;
// The player's script table at $7E:2000 (its sequences 0-0x1F, the attract
// demo's walker sharing it) names the entries before kPlayerEntries: their
// frames name sprite palette row 0 (colours 128-143, the player's set-up
// fills it with the form's palette and its damage flashes darken and light
// it). Every later entry, the enemies' and the other objects' tables, names
// row 5 (colours 208-223), which the stage's colour list fills with colours
// of its own (video_tables.h kEnemyRowColours), so the enemies keep their
// colours through the player's flashes.
constexpr uint32_t kPlayerEntries = 0x20;
constexpr uint32_t kPlayerSpriteRow = 0, kEnemySpriteRow = 5;

void put_sprite_frame_sources(std::vector<uint8_t>& image);

}  // namespace morevant::writer
