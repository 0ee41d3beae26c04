/*
 * Holds the constant tables that the game flow indexes by stage, by players alive, by picture and
 * by demonstration. The picture lists and input streams are private here and reached through the
 * two pointer tables at the end. They carry no length, so a reader depends on their end marks.
 */
#include "games/mira2/framework/flow/flow_tables.h"

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

// One decimal digit a byte, highest first: the 1 at index 3 is 10000 for stage 0, and the 1 at
// index 2 is 100000 for the last stage.
const uint8_t stage_bonus_table[kStages][8] = {
    {0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 2, 0, 0, 0, 0}, {0, 0, 0, 3, 0, 0, 0, 0}, {0, 0, 0, 4, 0, 0, 0, 0},
    {0, 0, 0, 5, 0, 0, 0, 0}, {0, 0, 0, 6, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 0},
};
// Digit 2 at index 5 is 200; every stage bonus above is a whole multiple of it, 10000 being 50
// steps.
const uint8_t stage_tally_step[8] = {0, 0, 0, 0, 0, 2, 0, 0};
const uint8_t crash_bonus[8] = {0, 0, 0, 0, 3, 0, 0, 0};
const uint8_t crash_tally_step[8] = {0, 0, 0, 0, 0, 2, 0, 0};

const PlanePoint stage_camera_start[kStages] = {{0, 0}, {0, 256}, {0, 448}, {0, 512}, {0, 448}, {0, 256}, {0, 256}};
const uint8_t stage_time_table[kStages][4] = {{0, 2, 0, 0}, {0, 2, 0, 0}, {0, 3, 0, 0}, {0, 2, 0, 0},
                                              {0, 2, 0, 0}, {0, 3, 0, 0}, {0, 2, 0, 0}};

namespace {

// A filler only: {0, 0} looks like any other position, so who is alive must come from the entry
// index.
constexpr PlanePoint kNone = {0, 0};

// x for the first table (96, or 80 for player 3 of three), the fourth
// stage's 48 throughout.
constexpr int16_t kFar = 96, kFarThird = 80, kNear = 48;

}  // namespace

// Players 1 and 3 alive give entry 1 + 5 = 6, with y 112 and 144. The weights 1, 3 and 5 keep all
// eight combinations apart; no combination adds up to 2 or 7, so those rows are filler.
const PlanePoint player_start_table[2][10][3] = {
    {
        {kNone, kNone, kNone},
        {{kFar, 128}, kNone, kNone},
        {kNone, kNone, kNone},
        {kNone, {kFar, 128}, kNone},
        {{kFar, 112}, {kFar, 144}, kNone},
        {kNone, kNone, {kFar, 128}},
        {{kFar, 112}, kNone, {kFar, 144}},
        {kNone, kNone, kNone},
        {kNone, {kFar, 144}, {kFar, 112}},
        {{kFar, 96}, {kFar, 160}, {kFarThird, 128}},
    },
    {
        {kNone, kNone, kNone},
        {{kNear, 128}, kNone, kNone},
        {kNone, kNone, kNone},
        {kNone, {kNear, 128}, kNone},
        {{kNear, 112}, {kNear, 144}, kNone},
        {kNone, kNone, {kNear, 128}},
        {{kNear, 112}, kNone, {kNear, 144}},
        {kNone, kNone, kNone},
        {kNone, {kNear, 144}, {kNear, 112}},
        {{kNear, 96}, {kNear, 160}, {kNear, 128}},
    },
};

namespace {

const uint32_t kPicture = routine_id(kSegmentFlow, 0);

// The interlude's pictures: 6, 8 and 10 pieces (our own layout).
const InterludeRecord kScene1[] = {{96, 64, kPicture},  {160, 64, kPicture},  {224, 64, kPicture},
                                   {96, 160, kPicture}, {160, 160, kPicture}, {224, 160, kPicture},
                                   {-1, 0, 0}};
const InterludeRecord kScene2[] = {{64, 64, kPicture},   {128, 64, kPicture},  {192, 64, kPicture},
                                   {256, 64, kPicture},  {64, 160, kPicture},  {128, 160, kPicture},
                                   {192, 160, kPicture}, {256, 160, kPicture}, {-1, 0, 0}};
// The longest list, with 10 pieces; interlude_scene_run takes at most 16 records.
const InterludeRecord kScene3[] = {{64, 48, kPicture},   {128, 48, kPicture},  {192, 48, kPicture},
                                   {256, 48, kPicture},  {320, 48, kPicture},  {64, 176, kPicture},
                                   {128, 176, kPicture}, {192, 176, kPicture}, {256, 176, kPicture},
                                   {320, 176, kPicture}, {-1, 0, 0}};

// Our demonstrations: the players walk toward +x (control 0x08) firing
// (0x10), turning now and then; every stream lasts 900 frames.
const uint8_t kWalkA[] = {120, 0x18, 60, 0x19, 120, 0x18, 60, 0x1A, 240, 0x18, 60, 0x10, 240, 0x18, 0xFF, 0xFF};
// 0x18 is walking and firing together, and 0x19 and 0x1A add a turn bit. A count is one byte, so
// long stretches need several entries. The sum here is 60 + 120 + 240 + 60 + 120 + 60 + 240 = 900,
// to be kept when entries change.
const uint8_t kWalkB[] = {60, 0x08, 120, 0x1A, 240, 0x18, 60, 0x19, 120, 0x18, 60, 0x10, 240, 0x18, 0xFF, 0xFF};
const uint8_t kWalkC[] = {240, 0x18, 60, 0x1A, 60, 0x19, 120, 0x18, 60, 0x08, 120, 0x18, 240, 0x10, 0xFF, 0xFF};

}  // namespace

const InterludeRecord* const interlude_scene_lists[3] = {kScene1, kScene2, kScene3};

// Each row and each column holds every stream once, so entries that share one index never repeat a
// stream.
const uint8_t* const demo_input_table[3][3] = {
    {kWalkA, kWalkB, kWalkC},
    {kWalkB, kWalkC, kWalkA},
    {kWalkC, kWalkA, kWalkB},
};

}  // namespace mira2
