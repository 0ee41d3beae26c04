// List-D type 80, the arena event: the invisible controller of stage 7's
// closing stretch. It rebuilds part of the third scroll layer's map, switches
// the display layers, waits for the camera to reach X 1600, scrolls the two
// background layers while debris (list-F type 128) falls, waits for X 1920
// while the layers step up and down, then stands the camera and places the
// hovering trio's member 0 (list-A type 64, hovering_trio64.h), whose owner it
// is; while the trio lives it keeps the layers stepping (five quick steps
// after each strike), sounds now and then and flashes palette line 111 in the
// struck member's colours; when the trio's last member sets its routine byte
// to 4 (or all three bodies are gone) it fades the line in four steps and
// frees itself. A full list A delays the trio by the step's 513 frames.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void arena_event_update();

namespace arena80 {
constexpr uint16_t kType = 80;
constexpr uint32_t step = 5;            // byte: the script step 0-16
constexpr uint32_t pattern = 48;        // word: the layer-step pattern's place 0-3
constexpr uint32_t step_timer = 96;     // word, signed
constexpr uint32_t second_timer = 98;   // word, signed
constexpr uint32_t quick_steps = 100;   // byte: set to 5 by a struck member
constexpr uint32_t arrivals = 101;      // byte: members at hover height
constexpr uint32_t losses = 102;        // byte: members knocked out
constexpr uint32_t struck = 103;        // byte: the member last struck
constexpr uint32_t flash = 104;         // word: flash frames left
constexpr uint32_t fade_step = 106;     // word
constexpr uint32_t hit_word = 110;      // word: cleared at every strike
constexpr uint32_t bodies = 112;        // longs +112, +116, +120: the trio's members 0, 1, 2

// Places of the third scroll layer's map (byte offsets) that the set-up
// clears and step 0 fills, the map blocks of step 0.
extern const std::array<uint16_t, 6> kClearedPlaces;
extern const std::array<uint16_t, 6> kFilledPlaces;
constexpr uint16_t kFirstBlock = 128;
extern const std::array<int16_t, 4> kLayerSteps;
extern const std::array<int16_t, 16> kDebrisX1, kDebrisX2;
extern const std::array<int16_t, 8> kDebrisY;
extern const std::array<int16_t, 4> kSoundIntervals;
constexpr int kPaletteLine = 111;
constexpr uint16_t kLayerBits = 0x13B8;
constexpr uint16_t kDebrisType = 128;
constexpr int16_t kBossX = 2304, kBossHeight = 224, kBossDepth = 287;
}  // namespace arena80

// The arena event that `address` names while its slot is a live list-D
// type-80 object, else 0 (a member placed without one, or whose owner has
// gone, writes nowhere).
uint32_t arena_event_at(uint32_t address);

}  // namespace tallowmere
