// The effects the hit handlers leave: dust, debris, sparkles, the revival
// flash and the remains, spawned in lists E and G (the object lists'
// spawners) with the registers those take.
#pragma once
#include <cstdint>

namespace tallowmere {

// Dust (list E, type word 24): D0 X, D1 height, D2 depth, D3 the direction byte.
void player_dust(int16_t x, int16_t height, int16_t depth, uint8_t direction);
// Debris (list E, type 4): D0 X, D1 height, D2 depth, D3 direction, D4 parameter.
void player_debris(int16_t x, int16_t height, int16_t depth, uint8_t direction, uint8_t parameter);
// A sparkle (list E, type 8, a jitter of mask 15): D0 X, D1 height, D2
// depth, D4 parameter; the Y velocity and acceleration go into the new slot;
// false when list E is full.
bool player_sparkle(int16_t x, int16_t height, int16_t depth, int16_t vy, uint8_t parameter, int16_t ay);
// The revival flash (list E, type 0) at the record's X and depth.
void player_revival_flash(uint32_t p);
// The game-over remains (list G, type 0): D0-D2 the position, D3 the kind.
void player_remains(uint32_t p, uint8_t kind);

}  // namespace tallowmere
