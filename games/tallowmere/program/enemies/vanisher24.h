// List-A type 24, the vanishing thrower, and its vanish puff (list-F type 8).
// The thrower never walks: after a display phase in which it hops along a
// fixed path of stage positions it hides, then keeps appearing beside a
// random player, calls up two companions or throws a stream of projectiles
// in four alternating kinds, and vanishes in a puff to appear elsewhere. A
// hit makes it recoil, shake and vanish, or die in a shower of sparks; when
// it is gone it leaves the section transition behind.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handlers (A0 = the slot; A0 and D7 kept).
void vanisher_run();
void vanish_puff_run();

namespace vanisher {
constexpr uint32_t attack_choice = 54;  // byte: non-zero = throw, 0 = companions
constexpr uint32_t timer = 96;          // word
constexpr uint32_t placed_by_camera = 98;  // byte
constexpr uint32_t projectile_kind = 99;   // byte 0-3
constexpr uint32_t path_index = 100;    // byte 0-23
constexpr uint32_t shake_x = 102;       // word
constexpr uint32_t companion_owner = 98;  // long of a companion: the thrower
constexpr uint32_t puff_sequence = 72;  // word of a puff made with +54 non-zero
}  // namespace vanisher

enum VanisherState : uint8_t { kVanishAppear = 0, kVanishAttack = 2, kVanishHurt = 4, kVanishDeath = 6, kVanishPath = 8 };

// The thrower's tables (its data).
struct VanisherPathStop {
    int16_t x, z;
    uint8_t facing;
};
extern const std::array<VanisherPathStop, 24> kVanisherPathStops;
// Appearance X offsets: [with projectiles, with companions], 4 blocks of 32.
extern const std::array<std::array<int16_t, 128>, 2> kVanisherOffsetsX;
extern const std::array<int16_t, 16> kVanisherOffsetsZ;
// The attack choice by difficulty word 0-15 and a random nibble.
extern const std::array<std::array<uint8_t, 16>, 16> kVanisherAttackChoice;

}  // namespace tallowmere
