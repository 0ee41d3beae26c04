// The list-D crate (type 32): standing in the stage until an attack breaks it
// open for its content, or dropped from above when a large enemy is beaten,
// waiting for its reward to be taken; the scenery piece with its occasional
// sound (type 8); the palette-cycling script (type 4). Handlers take A0 =
// the slot and keep A0 and D7.
#pragma once
#include <cstdint>

namespace tallowmere {

namespace crate {
constexpr uint32_t kind = 54;     // byte 0-9: 0-2 open in place, 3-8 burst, 9 dropped from above
constexpr uint32_t content = 72;  // word: content index 0-40
constexpr uint32_t wait = 96;     // word, kind 9: frames left for the reward (420, then 16)
constexpr uint32_t made = 98;     // longs +98, +102, +106, kind 9: the objects the content made
constexpr uint32_t step = 7;      // byte: the opening's steps 0, 2, 4, 6
constexpr uint16_t kType = 32;
constexpr int kContents = 41;
constexpr uint16_t kContactLockContent = 37;
constexpr uint16_t kRewardFrames = 420, kAfterRewardFrames = 16;
}  // namespace crate

namespace palette_script_obj {
constexpr uint32_t start = 32, position = 36;  // longs
constexpr uint32_t offset = 40, count = 42, frames = 44, left = 46, bank = 48;  // words
}  // namespace palette_script_obj

void crate_update();           // list-D type 32
void scenery_update();         // list-D type 8
void palette_script_update();  // list-D type 4

// D0 = depth Z, D1 = content word: a crate dropped from above (kind 9) from
// list D's upper half, else its lower half (none: nothing) at camera X + 192,
// Y = camera Y + 256 - Z; sound 19 unless the stage is 6.
void spawn_d_type32();

// The dropped crate's content by its word +72 (0-7) and the variant 0-3.
extern const uint8_t kDroppedCrateContent[8][4];

}  // namespace tallowmere
