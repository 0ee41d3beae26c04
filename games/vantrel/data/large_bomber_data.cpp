#include "games/vantrel/data/large_bomber_data.h"

namespace vantrel {

namespace {

// x swings: 84, 38 and 20 pixels, easing in and out.
constexpr uint8_t kSwingX0[] = {16, 32, 16, 96, 48, 128, 16, 96, 16, 64, 0};
constexpr uint8_t kSwingX1[] = {16, 48, 24, 128, 16, 64, 0};
constexpr uint8_t kSwingX2[] = {8, 64, 16, 96, 8, 64, 0};
// y swings: 32, 13 and 12 lines.
constexpr uint8_t kSwingY0[] = {32, 32, 32, 64, 32, 32, 0};
constexpr uint8_t kSwingY1[] = {24, 48, 24, 24, 0};
constexpr uint8_t kSwingY2[] = {16, 64, 16, 32, 0};
// Second weaves: a dip of 18 or 15 lines while the bomber drifts on slowly
// (18 or 12 pixels); run again as the first swing, the x script carries it
// back 56-62 pixels so the swings that follow stay on the playfield.
constexpr uint8_t kWeaveY0[] = {24, 64, 24, 32, 0};
constexpr uint8_t kWeaveX0[] = {48, 48, 32, 128, 24, 64, 0};
constexpr uint8_t kWeaveY1[] = {16, 80, 16, 40, 0};
constexpr uint8_t kWeaveX1[] = {32, 48, 32, 128, 24, 64, 0};
constexpr uint8_t kWeaveY2[] = {16, 64, 16, 32, 0};
constexpr uint8_t kWeaveX2[] = {32, 48, 32, 128, 28, 64, 0};

}  // namespace

const uint8_t* const kLargeSwings[kLargeSwingCount] = {kSwingX0, kSwingX1, kSwingX2, kSwingY0, kSwingY1, kSwingY2,
                                                       kWeaveY0, kWeaveX0, kWeaveY1, kWeaveX1, kWeaveY2, kWeaveX2};

const uint8_t kLargeStopHeights[32] = {136, 128, 112, 104, 96, 88, 120, 112, 104, 96, 80, 72, 64, 56, 48, 48,
                                       136, 128, 112, 104, 96, 88, 120, 112, 104, 96, 80, 72, 64, 56, 48, 48};

const uint8_t kLargePhases[kLargePhaseCount][8] = {
    {24, 0x60, 16, 0x60, 4, 0xA0, 0, 0x20},    {26, 0x60, 18, 0x60, 8, 0xA0, 1, 0x20},
    {28, 0x60, 20, 0x60, 12, 0xA0, 2, 0x20},   {240, 0x60, 22, 0x60, 12, 0xA0, 3, 0x20},
    {240, 0x60, 20, 0x60, 8, 0xA0, 2, 0x20},   {240, 0x60, 22, 0x60, 12, 0xA0, 3, 0x20},
    {240, 0x60, 20, 0x60, 8, 0xA0, 2, 0x20},   {30, 0x60, 18, 0x60, 8, 0xA0, 1, 0x20},
    {224, 0x60, 226, 0x60, 228, 0xA0, 3, 0x20}, {226, 0x60, 228, 0x60, 224, 0xA0, 2, 0x20},
    {228, 0x60, 224, 0x60, 226, 0xA0, 1, 0x20}, {230, 0x60, 230, 0x60, 228, 0xA0, 3, 0x20},
    {232, 0x60, 232, 0x60, 230, 0xA0, 3, 0x20},
};

// 2000 to 9000 in steps of 500: the thousands picture, then 000 or 500.
const LargeScoreLook kLargeScoreLooks[15] = {
    {198, 216}, {198, 217}, {199, 216}, {199, 217}, {200, 216}, {200, 217}, {201, 216}, {201, 217},
    {202, 216}, {202, 217}, {203, 216}, {203, 217}, {204, 216}, {204, 217}, {205, 216},
};

}  // namespace vantrel
