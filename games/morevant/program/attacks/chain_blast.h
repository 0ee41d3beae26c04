// The chain blast: the blast core (type 25), the object of the special move
// of weapon kind 6, builds up 56 frames above the player, then starts two
// chains of blasts (type 170), the right one first, each blast making the
// next of its chain 7 frames after it starts, nine a side; after 16 more
// frames the core stands one frame at the middle of the view, undrawn, where
// the attack's wide hit box reaches every object in view. And the short
// effect (type 26): 22 frames of its animation, then its slot is marked free
// and given to no list (its slot stays lost to the lists until the stage's
// reset, as the game's own routine leaves it).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kBlastCoreType = 25, kChainBlastType = 170, kShortEffectType = 26;
constexpr uint8_t kCoreSpawnPoint = 0xAA, kChainSpawnPoint = 0xAC;
constexpr uint8_t kChainLast = 8, kChainGap = 7;
constexpr int32_t kChainSound = 0x6A;
constexpr int16_t kChainFeedback = 64;
constexpr uint8_t kShortEffectFrames = 22;
// ROM bank 00: the short effect's sprite frame table's word.
constexpr uint32_t kShortEffectFrameTable = 0xED36;

[[noreturn]] void xr_blast_core_entry();
void xr_blast_core_init();
// The first blast of the chain on the side +0x12 (none with no free slot).
void xr_blast_start();
[[noreturn]] void xr_chain_blast_entry();
void xr_chain_blast_init();
void xr_chain_blast_next();
[[noreturn]] void xr_short_effect_entry();
void xr_short_effect_init();

}  // namespace morevant
