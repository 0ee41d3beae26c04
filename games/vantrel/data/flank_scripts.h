// The flank planes' scripts, dives and rolls (ours). A script is steps of
// (duration, heading, dy, dx) to a duration of 0, written for a plane that
// came in from the right (its heading and dx are mirrored for one from the
// left); the low entry B is steps of (duration, dx) for one from the left.
#pragma once
#include <cstdint>

namespace vantrel {

extern const uint8_t kFlankA[];  // side entry
extern const uint8_t kFlankB[];  // low entry
extern const uint8_t kFlankC[];  // after the low entry
extern const uint8_t kFlankD[];  // loop
extern const uint8_t kFlankH[];
extern const uint8_t kFlankI[];  // fly-off
extern const uint8_t kFlankK[];
extern const uint8_t kFlankE[];  // dives: near, far
extern const uint8_t kFlankF[];
extern const uint8_t kFlankJ[];  // the nearest further dive
extern const uint8_t kFlankL[];  // fixed rolls
extern const uint8_t kFlankM[];
// Dives for a distance across of 176-223 (by distance / 16 - 11).
extern const uint8_t* const kFlankDives[3];
// Further dives for a distance of 144-223 (by (distance - 144) / 16).
extern const uint8_t* const kFlankFurtherDives[5];
// Rolls by the distance across (its 16-pixel class, at most 7) and up or down.
extern const uint8_t* const kFlankRolls[8][8];

}  // namespace vantrel
