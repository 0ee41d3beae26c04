// List-A type 112, the clinging leaper: a small creature lying in wait at a
// fixed spot. A player passing about 112 pixels to a side makes it tremble;
// one within 112 pixels sets it leaping at a player no other enemy has
// claimed, a series of leaps whose number grows with the difficulty. A
// player it touches in the air is seized: it clings to him and drains one
// point of vitality at once and then one every 11 frames until he shakes it
// off with 16 quick presses or runs out of vitality. After its first series
// it hops on without end, reversing at some walls, and seizes no one. One
// blow destroys it: knocked back, blinking, it breaks into four pieces, may
// drop an item and, at high difficulty or when the striker's vitality is
// full, lets out three scattered hazards; the capture blows turn it into an
// item.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot, D7 = the runner's slot countdown; A0 and
// D7 kept).
void clinging_leaper112_update();

namespace leaper112 {
constexpr uint16_t kType = 112;
constexpr uint32_t home = 20;          // word: the home X while waiting (the x velocity word)
constexpr uint32_t timer = 96;         // word: the pause, the drain interval, the flashing
constexpr uint32_t hopping = 98;       // byte: 1 once it has attacked
constexpr uint32_t tremble = 99;       // byte
constexpr uint32_t seized = 100;       // long: the target, then the seized player
constexpr uint32_t leaps_left = 104;   // byte
constexpr uint32_t shake_window = 105; // byte
constexpr uint32_t shakes = 106;       // byte
constexpr uint16_t kDropTable = 14, kDefeatCode = 0x25;
constexpr uint16_t kDrainFrames = 10, kShakesToFree = 16, kShakeWindow = 8;

extern const std::array<uint8_t, 4> kLeapCount;  // by difficulty / 4
struct ClingOffset {
    int16_t x, height;
};
extern const std::array<ClingOffset, 5> kClingOffset;  // by the player's class
}  // namespace leaper112

}  // namespace tallowmere
