// Our own scripts of waves D, H and I: sprites show their codes, so a picture
// tells which script runs.
#include "games/pellam/data/flyer_looks.h"

namespace pellam::looks {

namespace {

// Two looping frames of 4 calls each.
struct TwoFrames {
    uint8_t bytes[8];
};
constexpr TwoFrames two_frames(uint8_t code, uint8_t attr) {
    return {{code, attr, 3, static_cast<uint8_t>(code + 1), attr, 0x83, 6, 0}};
}

// Wave I: walk poses 0x26.. by heading, firing poses 0x2C/0x2D.
constexpr TwoFrames kIWalk[5] = {two_frames(0x26, 0xE6), two_frames(0x27, 0xE6), two_frames(0x28, 0xE6),
                                 two_frames(0x27, 0xA6), two_frames(0x28, 0xA6)};
constexpr TwoFrames kIFire[2] = {two_frames(0x2C, 0xE6), two_frames(0x2C, 0xA6)};
// An end display: three frames of 10 calls, the last looping on itself.
const uint8_t kIEnd[] = {0x2E, 0xE6, 9, 0x2F, 0xE6, 9, 0x30, 0xE6, 0x89, 3};

const uint8_t kHEnd0[] = {0xBA, 0x8F, 9, 0xBB, 0x8F, 9, 0xBC, 0x8F, 0x89, 3};
const uint8_t kHEnd1[] = {0xBA, 0xCF, 9, 0xBB, 0xCF, 9, 0xBC, 0xCF, 0x89, 3};
const uint8_t kHBonus0[] = {0xBD, 0x8F, 0x89, 3};
const uint8_t kHBonus1[] = {0xBD, 0xCF, 0x89, 3};

// Wave D: figures 0xA0 + heading - 1, two frames with the palette changing.
struct DFigure {
    uint8_t bytes[8];
};
constexpr DFigure d_figure(int h) {
    const uint8_t code = static_cast<uint8_t>(0xA0 + h);
    return {{code, 0xC7, 3, code, 0xC8, 0x83, 6, 0}};
}
constexpr DFigure kD[16] = {d_figure(0),  d_figure(1),  d_figure(2),  d_figure(3), d_figure(4),  d_figure(5),
                            d_figure(6),  d_figure(7),  d_figure(8),  d_figure(9), d_figure(10), d_figure(11),
                            d_figure(12), d_figure(13), d_figure(14), d_figure(15)};
const uint8_t kDEnd0[] = {0xB0, 0xC7, 9, 0xB1, 0xC7, 9, 0xB2, 0xC7, 0x89, 3};
const uint8_t kDEnd1[] = {0xB0, 0xC3, 9, 0xB1, 0xC3, 9, 0xB2, 0xC3, 0x89, 3};

}  // namespace

const uint8_t* const kWaveIHeading[5] = {kIWalk[0].bytes, kIWalk[1].bytes, kIWalk[2].bytes, kIWalk[3].bytes,
                                         kIWalk[4].bytes};
const uint8_t* const kWaveIFiring[2] = {kIFire[0].bytes, kIFire[1].bytes};
const uint8_t* const kWaveIEnd = kIEnd;

const uint8_t* const kWaveHEnd[2] = {kHEnd0, kHEnd1};
const uint8_t* const kWaveHEndBonus[2] = {kHBonus0, kHBonus1};

const uint8_t* const kWaveDHeading[16] = {kD[0].bytes,  kD[1].bytes,  kD[2].bytes,  kD[3].bytes,
                                          kD[4].bytes,  kD[5].bytes,  kD[6].bytes,  kD[7].bytes,
                                          kD[8].bytes,  kD[9].bytes,  kD[10].bytes, kD[11].bytes,
                                          kD[12].bytes, kD[13].bytes, kD[14].bytes, kD[15].bytes};
const uint8_t* const kWaveDEnd[2] = {kDEnd0, kDEnd1};

}  // namespace pellam::looks
