// The burst puff (type 70), a short effect object: its animation for 20
// frames, then it deletes itself. And the burst-then-award ending of an
// object destroyed in a series of bursts: eight puffs in two waves of four,
// one every ten frames with a sound after each, then score entry 15 (twice
// while the shell's cheat 0 is on and $1FB9 is 0) and the object's deletion.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kBurstPuffType = 70;
constexpr uint8_t kBurstPuffLife = 20;
constexpr uint8_t kBurstWaveSpawnPoint = 0x66;  // then 0x68, 0x6A, 0x6C
constexpr uint8_t kBurstWavePuffs = 4;
constexpr uint8_t kBurstWaveGap = 10;           // frames between puffs
constexpr int32_t kBurstWaveSound = 0x3B;
constexpr uint8_t kBurstAwardEntry = 15;        // the score entry's last byte

// Type 70's start: never returns.
[[noreturn]] void xr_burst_entry();
// The end task of a destroyed object (type 64's dying routine, among
// others): never returns.
[[noreturn]] void xr_obj_burst_then_award();

}  // namespace morevant
