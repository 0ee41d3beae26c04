// The squadrons' and formation waves' tables: where each member stands in
// its group and the step scripts the members fly.
//
// A squadron path: the counter-24 byte (frames of the first step), the first
// heading, then steps of (dy, dx, frames, heading); frames 0 ends it, and
// that last step lasts for ever. Headings: 0 up, 4 left, 8 down, 12 right.
#include <array>

#include "games/vantrel/data/stage_data.h"

namespace vantrel::data {

namespace {

// Squadrons from the top (origins at y 0x80-0xDF, x 0): down, then a turn
// to one side, then away.
constexpr uint8_t kDownLeft[] = {40, 8, 0xFE, 0x00, 40, 8, 0xFF, 0xFF, 24, 6, 0x00, 0xFE, 0, 4};
constexpr uint8_t kDownRight[] = {40, 8, 0xFE, 0x00, 40, 8, 0xFF, 0x01, 24, 10, 0x00, 0x02, 0, 12};
constexpr uint8_t kDownStraight[] = {60, 8, 0xFE, 0x00, 60, 8, 0xFD, 0x00, 0, 8};
constexpr uint8_t kDownWeave[] = {20, 8, 0xFE, 0x01, 20, 9, 0xFE, 0xFF, 20, 7, 0xFE, 0x01, 20, 9, 0xFE, 0x00, 0, 8};
constexpr uint8_t kDownLoop[] = {30, 8, 0xFE, 0x00, 30, 8, 0xFF, 0x02, 16, 12, 0x01, 0x01, 16, 14,
                                 0x02, 0x00, 16, 0, 0xFF, 0xFF, 16, 2, 0xFE, 0x00, 0, 8};
// Squadrons from the sides (origins at x 24 or 40, y 0; or at y 72-240, x 0):
// in from the bottom, up across, then down.
constexpr uint8_t kUpAcross[] = {50, 0, 0x02, 0x01, 50, 1, 0x00, 0x02, 40, 12, 0xFE, 0x01, 0, 9};
constexpr uint8_t kAcross[] = {80, 12, 0x00, 0x02, 80, 12, 0xFF, 0x02, 0, 10};

constexpr const uint8_t* kFive[5] = {kDownLeft, kDownRight, kDownStraight, kDownWeave, kDownLoop};
constexpr const uint8_t* kSides[5] = {kUpAcross, kAcross, kUpAcross, kAcross, kUpAcross};

// Member entries (dy, dx, m, attribute): m bit 7 mirrors the path.
constexpr uint8_t kRowOfFive[] = {0, 40, 0, 0x02, 8, 72, 4, 0x02, 16, 104, 8, 0x02, 8, 136, 0x84, 0x02, 0, 168, 0x80, 0x02};
constexpr uint8_t kVeeOfFive[] = {0, 104, 0, 0x04, 12, 80, 6, 0x04, 12, 128, 0x86, 0x04, 24, 56, 12, 0x04, 24, 152, 0x8C, 0x04};
constexpr uint8_t kLineOfFive[] = {0, 0, 0, 0x00, 20, 0, 6, 0x00, 40, 0, 12, 0x00, 60, 0, 18, 0x00, 80, 0, 24, 0x00};
constexpr uint8_t kRowOfTen[] = {0,  24, 0,  0x02, 0,  44, 4,  0x02, 0,  64, 8,  0x02, 0,  84, 12, 0x02, 0,
                                 104, 16, 0x02, 16, 124, 0x90, 0x02, 16, 144, 0x8C, 0x02, 16, 164, 0x88, 0x02, 16,
                                 184, 0x84, 0x02, 16, 204, 0x80, 0x02};
constexpr uint8_t kLineOfTen[] = {0,  0, 0,  0x04, 16, 0, 4,  0x04, 32, 0, 8,  0x04, 48, 0, 12, 0x04, 64, 0, 16, 0x04,
                                  80, 0, 20, 0x04, 96, 0, 24, 0x04, 112, 0, 28, 0x04, 128, 0, 32, 0x04, 144, 0, 36, 0x04};

// Formation waves of two-sprite bombers (up to 7 members).
constexpr uint8_t kWaveLeft[] = {0, 0, 0, 0x00, 24, 24, 2, 0x00, 48, 0, 4, 0x00, 24, 48, 6, 0x00,
                                 72, 24, 8, 0x00, 72, 48, 10, 0x00, 96, 0, 12, 0x00};
constexpr uint8_t kWaveRight[] = {0, 0, 0x80, 0x00, 24, 0xE8, 0x82, 0x00, 48, 0, 0x84, 0x00, 24, 0xD0, 0x86, 0x00,
                                  72, 0xE8, 0x88, 0x00, 72, 0xD0, 0x8A, 0x00, 96, 0, 0x8C, 0x00};

}  // namespace

const uint8_t* const kSquadronFormations[kSquadronIndices] = {
    kRowOfFive, kVeeOfFive, kRowOfFive, kVeeOfFive, kRowOfFive, kLineOfFive, kLineOfFive,
    kLineOfFive, kLineOfFive, kRowOfTen, kLineOfTen, kLineOfTen, kRowOfTen};
// From the left side (origins at x 0) in two rows, from the top or the
// bottom (origins at y 0 or 240) in a line.
const uint8_t* const kSquadronFormationsOfTen[kSquadronIndices - kFirstIndexOfTen] = {
    kRowOfTen, kLineOfTen, kLineOfTen, kLineOfTen, kRowOfTen, kLineOfTen, kLineOfTen, kRowOfTen};
const uint8_t* const kSquadronPaths[kSquadronIndices][5] = {
    {kFive[0], kFive[1], kFive[2], kFive[3], kFive[4]},
    {kFive[2], kFive[3], kFive[4], kFive[0], kFive[1]},
    {kFive[4], kFive[0], kFive[1], kFive[2], kFive[3]},
    {kFive[1], kFive[2], kFive[3], kFive[4], kFive[0]},
    {kFive[3], kFive[4], kFive[0], kFive[1], kFive[2]},
    {kSides[0], kSides[1], kSides[2], kSides[3], kSides[4]},
    {kSides[1], kSides[2], kSides[3], kSides[4], kSides[0]},
    {kSides[0], kSides[0], kSides[0], kSides[0], kSides[0]},
    {kSides[1], kSides[1], kSides[1], kSides[1], kSides[1]},
    {kAcross, kAcross, kAcross, kAcross, kAcross},
    {kUpAcross, kUpAcross, kUpAcross, kUpAcross, kUpAcross},
    {kAcross, kAcross, kAcross, kAcross, kAcross},
    {kDownWeave, kDownWeave, kDownWeave, kDownWeave, kDownWeave}};
const uint8_t kHeadingCodes[16] = {0x00, 0x40, 0x41, 0x42, 0x10, 0x44, 0x45, 0x46,
                                   0x20, 0x48, 0x49, 0x4A, 0x30, 0x4C, 0x4D, 0x4E};
const uint8_t* const kFormationTables[2] = {kWaveLeft, kWaveRight};
const uint8_t* const kFormationVariantTables[8] = {kWaveLeft, kWaveRight, kWaveLeft, kWaveLeft,
                                                   kWaveLeft, kWaveRight, kWaveLeft, kWaveRight};

}  // namespace vantrel::data
