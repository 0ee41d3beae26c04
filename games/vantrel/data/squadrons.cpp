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
// The columns of the first squadrons a stage sends: down the middle, then
// away to either side in turn (heading 6 down-left, 4 left; mirrored
// members go right). From the highest origins (y 0xD0-0xDF) a long way down,
// from the lower ones (0x80-0x9F) a short way.
constexpr uint8_t kColumnDown[] = {50, 8, 0xFE, 0x00, 16, 6, 0xFF, 0xFF, 127, 4, 0x00, 0xFE, 0, 4};
constexpr uint8_t kColumnShort[] = {16, 8, 0xFE, 0x00, 16, 6, 0xFF, 0xFF, 127, 4, 0x00, 0xFE, 0, 4};
// Squadrons from the sides (origins at x 24 or 40, y 0; or at y 72-240, x 0):
// in from the bottom, up across, then down.
constexpr uint8_t kUpAcross[] = {50, 0, 0x02, 0x01, 50, 1, 0x00, 0x02, 40, 12, 0xFE, 0x01, 0, 9};
constexpr uint8_t kAcross[] = {80, 12, 0x00, 0x02, 80, 12, 0xFF, 0x02, 0, 10};

constexpr const uint8_t* kFive[5] = {kDownLeft, kDownRight, kDownStraight, kDownWeave, kDownLoop};
constexpr const uint8_t* kColumn[5] = {kColumnDown, kColumnDown, kColumnDown, kColumnDown, kColumnDown};
constexpr const uint8_t* kColumnLow[5] = {kColumnShort, kColumnShort, kColumnShort, kColumnShort, kColumnShort};
constexpr const uint8_t* kSides[5] = {kUpAcross, kAcross, kUpAcross, kAcross, kUpAcross};

// Member entries (dy, dx, m, attribute): m bit 7 mirrors the path.
constexpr uint8_t kRowOfFive[] = {0, 40, 0, 0x02, 8, 72, 4, 0x02, 16, 104, 8, 0x02, 8, 136, 0x84, 0x02, 0, 168, 0x80, 0x02};
constexpr uint8_t kVeeOfFive[] = {0, 104, 0, 0x04, 12, 80, 6, 0x04, 12, 128, 0x86, 0x04, 24, 56, 12, 0x04, 24, 152, 0x8C, 0x04};
// A column: each member 8 lines above the one before and 8 frames later on
// its way, so that they pass a line 12 frames apart; every second one
// mirrored.
constexpr uint8_t kColumnAt104[] = {0, 104, 0, 0x02, 8, 104, 0x88, 0x02, 16, 104, 16, 0x02, 24, 104, 0x98, 0x02, 32, 104, 32, 0x02};
constexpr uint8_t kColumnAt136[] = {0, 136, 0, 0x04, 8, 136, 0x88, 0x04, 16, 136, 16, 0x04, 24, 136, 0x98, 0x04, 32, 136, 32, 0x04};
constexpr uint8_t kLineOfFive[] = {0, 0, 0, 0x00, 20, 0, 6, 0x00, 40, 0, 12, 0x00, 60, 0, 18, 0x00, 80, 0, 24, 0x00};
constexpr uint8_t kRowOfTen[] = {0,  24, 0,  0x02, 0,  44, 4,  0x02, 0,  64, 8,  0x02, 0,  84, 12, 0x02, 0,
                                 104, 16, 0x02, 16, 124, 0x90, 0x02, 16, 144, 0x8C, 0x02, 16, 164, 0x88, 0x02, 16,
                                 184, 0x84, 0x02, 16, 204, 0x80, 0x02};
constexpr uint8_t kLineOfTen[] = {0,  0, 0,  0x04, 16, 0, 4,  0x04, 32, 0, 8,  0x04, 48, 0, 12, 0x04, 64, 0, 16, 0x04,
                                  80, 0, 20, 0x04, 96, 0, 24, 0x04, 112, 0, 28, 0x04, 128, 0, 32, 0x04, 144, 0, 36, 0x04};

// Formation waves of two-sprite bombers (up to 7 members). The waves from
// the top (origin y 0) come down from the top edge, the left one swinging
// right, the right one (mirrored) left; the variants' waves (origin y 225)
// climb from the band below the bottom edge (attribute bit 4, bit 8 of y).
constexpr uint8_t kWaveLeft[] = {224, 0, 0, 0x00, 230, 24, 2, 0x00, 236, 0, 4, 0x00, 230, 48, 6, 0x00,
                                 242, 24, 8, 0x00, 242, 48, 10, 0x00, 248, 0, 12, 0x00};
constexpr uint8_t kWaveRight[] = {224, 0, 0x80, 0x00, 230, 0xE8, 0x82, 0x00, 236, 0, 0x84, 0x00, 230, 0xD0, 0x86, 0x00,
                                  242, 0xE8, 0x88, 0x00, 242, 0xD0, 0x8A, 0x00, 248, 0, 0x8C, 0x00};
constexpr uint8_t kClimbLeft[] = {0, 0, 0, 0x10, 6, 24, 2, 0x10, 12, 0, 4, 0x10, 6, 48, 6, 0x10,
                                  18, 24, 8, 0x10, 18, 48, 10, 0x10, 24, 0, 12, 0x10};
constexpr uint8_t kClimbRight[] = {0, 0, 0x80, 0x10, 6, 0xE8, 0x82, 0x10, 12, 0, 0x84, 0x10, 6, 0xD0, 0x86, 0x10,
                                   18, 0xE8, 0x88, 0x10, 18, 0xD0, 0x8A, 0x10, 24, 0, 0x8C, 0x10};

}  // namespace

const uint8_t* const kSquadronFormations[kSquadronIndices] = {
    kColumnAt104, kVeeOfFive, kColumnAt136, kVeeOfFive, kRowOfFive, kLineOfFive, kLineOfFive,
    kLineOfFive, kLineOfFive, kRowOfTen, kLineOfTen, kLineOfTen, kRowOfTen};
// From the left side (origins at x 0) in two rows, from the top or the
// bottom (origins at y 0 or 240) in a line.
const uint8_t* const kSquadronFormationsOfTen[kSquadronIndices - kFirstIndexOfTen] = {
    kRowOfTen, kLineOfTen, kLineOfTen, kLineOfTen, kRowOfTen, kLineOfTen, kLineOfTen, kRowOfTen};
const uint8_t* const kSquadronPaths[kSquadronIndices][5] = {
    {kColumn[0], kColumn[1], kColumn[2], kColumn[3], kColumn[4]},
    {kFive[2], kFive[3], kFive[4], kFive[0], kFive[1]},
    {kColumnLow[0], kColumnLow[1], kColumnLow[2], kColumnLow[3], kColumnLow[4]},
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
const uint8_t* const kFormationVariantTables[8] = {kClimbLeft, kClimbRight, kClimbLeft, kClimbLeft,
                                                   kClimbLeft, kClimbRight, kClimbLeft, kClimbRight};

}  // namespace vantrel::data
