// The sentry (type 109): a stationary enemy that faces the player. It waits
// a random time by the difficulty, turning about (shifted twice by its old
// facing's step) when the player has passed to its other side on a frame
// whose counter's low four bits are 0; then it plays its firing animation and
// launches a type-151 object when the script's frame count reads 0x0C. The
// player's attacks hurt it, touching it hurts the player; destroyed, it adds
// score entry 0x17 (twice with cheat 0 outside a demo) and goes off in two
// series of five explosions (type 70) before it is deleted.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kSentryType = 109, kSentryShotType = 151, kExplosionPuffType = 70;
// ROM bank 00 tables.
constexpr uint32_t kSentryWaits = 0xC17B, kSentryWaitByLevel = 0xC18B, kSentryShifts = 0xC18F;
constexpr uint8_t kSentryScore = 0x17;

[[noreturn]] void xr_sentry_entry();
// x += the word at $C18F + 2 x +0x11.
void xr_sentry_shift();
void xr_sentry_frame();
[[noreturn]] void xr_sentry_destroyed();

}  // namespace morevant
