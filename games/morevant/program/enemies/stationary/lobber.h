// The lobber and its lobbed shots (type 105) and the jitter step. A lobber
// (+7 below 5) sleeps until the stage byte $00A1 reaches its threshold; then,
// whenever the player is in range, it trembles a random time, throws three
// shots (the first pattern from list 0x68, the next two from the table after
// it in a random order), trembling 16 frames after each, and rests. Behind
// the play area's left edge while it waits for the player, it is deleted.
// A shot (+7 of 5 up) flies with gravity, destroys the player's shots that
// touch it and hurts the player on contact. The jitter step puts an object
// at one of eight small offsets round the anchor in its velocity fields.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kLobberType = 105, kLobbedShotVariant = 5;
// ROM bank 00 tables.
constexpr uint32_t kLobberThresholds = 0xC910, kLobberShakes = 0xC8E8, kLobberShakeByLevel = 0xC8F8;
constexpr uint32_t kLobberPatterns = 0xC913, kLobberRests = 0xC8FC, kLobberRestByLevel = 0xC90C;
constexpr uint32_t kStageByte = 0x00A1;

[[noreturn]] void xr_lobber_entry();
[[noreturn]] void xr_lobbed_shot();
// A = the pattern: a shot from offset entry 2 A + 18, counted in type 105's
// live count when it is made (its release lowers it again).
void xr_lobber_throw();
void xr_obj_jitter();
void xr_obj_jitter_entry();
void xr_lobber_frame();

}  // namespace morevant
