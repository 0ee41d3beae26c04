// The pad scripts of the whole-round tests: raw pad bits of side 0 (facing
// larger x: right is forward, left back) and a script's segments, the bits
// held for a number of frames.
#pragma once
#include <cstdint>

namespace galvo::pad_script {

constexpr uint16_t kU = 0x1000, kR = 0x2000, kD = 0x4000, kL = 0x8000;
constexpr uint16_t kLP = 0x80, kMP = 0x10, kHP = 0x04, kLK = 0x40, kMK = 0x20, kHK = 0x08;
constexpr uint16_t kPunches = kLP | kMP | kHP;

struct Segment {
    uint16_t held;
    int frames;
};

}  // namespace galvo::pad_script
