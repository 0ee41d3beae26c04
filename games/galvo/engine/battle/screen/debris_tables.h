// The loose debris pieces' tables, by a random 3-bit index each: the start
// speeds, the nudges of the start position, the landing lines' offsets and
// the bounce speeds. Both editions' debris take them.
#pragma once
#include <cstdint>

namespace galvo {

inline constexpr int16_t kDebrisVx[8] = {512, -320, 384, -352, 352, -384, 320, -512};
inline constexpr int16_t kDebrisVy[8] = {1248, 960, 1200, 912, 1440, 1008, 1296, 1152};
inline constexpr int16_t kDebrisDx[8] = {-48, 21, 0, 32, -21, -32, 16, -16};
inline constexpr int16_t kDebrisDy[8] = {32, 0, 8, 5, 21, 19, 16, 23};
inline constexpr int16_t kDebrisLanding[8] = {0, -4, 4, 2, -2, 1, -1, -3};
inline constexpr int16_t kDebrisBounce[8] = {640, 672, 576, 608, 592, 688, 656, 624};

}  // namespace galvo
