// The ambient creatures of list F: scenery that lives on its own with random
// timing and is never hit-tested: the ground creature (type 172) that idles,
// walks or both, the rising creature (180), the flock bird (228) that flies
// in from a screen edge and calls the next, and the perched bird (232) that
// takes off when a player comes near. All leave through the off-screen test.
#pragma once
#include <cstdint>

namespace tallowmere {

namespace ambient {
constexpr uint32_t repeats = 96;     // byte: type 172 idle repeats; type 228 wait
constexpr uint32_t steps = 97;       // byte: type 172 walk steps
constexpr uint32_t frames = 98;      // word: idle or pause frames
constexpr uint32_t rise = 100;       // word: type 180 rise frames
constexpr uint32_t flock_left = 72;  // word: birds still to come, this one included
constexpr int kNearX = 48, kNearZ = 32;
constexpr uint16_t kWingSound = 58;
}  // namespace ambient

// Type handlers (A0 = the slot).
void creature_update_172();
void creature_update_180();
void flock_update_228();
void bird_update_232();

}  // namespace tallowmere
