// List-D type 84, the boss drawn by the background layers: its body is the
// picture of its current pose in the tile maps of the two background
// layers, which it scrolls every frame so that the pose lies at its place;
// the object itself draws only its shadow. It drops in from above (its two
// grabbers, list-A type 120, made as it starts), stands and, once the title
// banner has finished, cycles its attack poses dropping rocks; it pushes the
// players back while it lands, leaps out of view to the other side whenever
// its vitality crosses into an eighth expected on that side, and at no
// vitality falls, scatters 17 items and sparkles, and marks the stage
// cleared. The ending places it too, standing and changing poses only.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void layer_boss_update();

namespace layer_boss {
constexpr uint16_t kType = 84;
constexpr uint32_t state = 5;           // byte: 0 drop, 2 stand, 4 leap
constexpr uint32_t step = 6;            // byte
constexpr uint32_t end_step = 7;        // byte: routine 4's step
constexpr uint32_t side = 46;           // byte 0 or 0x20 (its images 128 right and 1024 lower)
constexpr uint32_t timer = 96;          // word
constexpr uint32_t boss_x = 98;         // word: the boss's X (the object's X is its shadow's)
constexpr uint32_t height = 100;        // word: the boss's height (the grabbers hide while it is not 0)
constexpr uint32_t pose = 102;          // word 0-8
constexpr uint32_t pose_frames = 104;   // byte: frames left of the attack cycle's pose
constexpr uint32_t shown = 106;         // word: the vitality the gauge shows
constexpr uint32_t eighth = 108;        // word: an eighth of the starting vitality (at least 1)
constexpr uint32_t flash = 110;         // byte
constexpr uint32_t debris = 111;        // byte: the debris countdown
constexpr uint32_t leaps = 112;         // byte
constexpr uint32_t grabbers_made = 113; // byte: the grabbers made so far (0-2)

constexpr uint16_t kVitality = 27;
constexpr uint32_t kPlayTimeLimit = 216000;  // an hour of frames
constexpr int kDefeatItems = 17;
// The palette line its pictures take (bank 3, palette 4).
constexpr uint32_t kPaletteLine = 100;

struct Offset {
    int16_t x, y;
};
extern const std::array<Offset, 9> kPoseOffsets;
extern const std::array<uint8_t, 8> kExpectedSide;
extern const std::array<uint8_t, 32> kDefeatItemKinds;
struct BlockPlace {
    uint8_t block;
    uint16_t position;  // byte offset in the third layer's tile map
};
extern const std::array<BlockPlace, 36> kBlockPlaces;
}  // namespace layer_boss

}  // namespace tallowmere
