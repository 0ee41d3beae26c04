// Our tables of motion and aiming: in bank 00 the motion presets (seven byte
// tables of 74 entries from $B23A), the velocity tables ($A561 x, $A5FD y,
// three bytes an entry), the step groups' bases ($A648), the direction codes
// of 32 and 64 sectors ($A7F2, $A812), the range half-widths ($A852 pairs,
// $A88E x, $A8C6 y) and the fall heights ($A8CA); in bank 02 the six step
// tables of 885 entries from $E000.
//
// The direction codes: the 32 sectors of the coarse table name one of 16
// directions (what the returning shots, the form token and the enemies
// reading it step with), the 64 sectors of the fine table one of 32 (the
// homing shot's and the aiming enemies' directions); each code is the
// direction of its sector's middle, so a code moves an object towards its
// target along a step group of that many directions.
//
// The step groups (kStepGroups): groups of 8, 16, 32 and 64 directions, each
// direction d at d x 360 / n degrees with y pointing down the screen. A step
// selector (a byte offset into $A648) names the group of the form its
// readers step with: 16 directions for the fan, loop and spiral shots and
// the enemies that halve the fine aim (the patrol gunner's shot, the
// grabbers and the stage guardian's attacks at three quarters of a pixel a
// frame; the spread shots, the guardian's chain head, the block formations'
// shape steps and the bonus prize's circle at two pixels), 64
// for the guards' and orbiting
// shots' circles, 8 for the returning shots (at entry 509, so that the step
// correction's entries 510-516 are its downward and upward steps) and the
// four-part boss's shell fragments, and at the pop-up shooters' own speeds
// for their wander, their flying pellets, their pellet burst and the
// lobber's jitter, 32 for
// the homing shot and for the segmented boss's flight and arm (a pixel a
// frame, the arm's pull-back half a pixel); the unit groups (speeds of 1/8 and 1 pixel) serve the
// readers that scale the step by a size or radius.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kStepEntries = 885;
// The motion preset of the hop over a 64-frame approach.
constexpr uint32_t kHopPreset = 0x2C;
// The segmented boss body's descent into its arena (48 frames, then a fall
// to the ground): a pixel a frame up, falling back at 1/16 pixel a frame a
// frame, so that it is still in the air when its landing probes begin.
constexpr uint32_t kBossDescentPreset = 0x1F;
constexpr uint32_t kGroupBaseWords = 46;

// A step group: its first entry, its number of directions and its speed
// (1/256 pixels a frame).
struct StepGroup {
    uint32_t base, directions;
    int32_t speed;
};
constexpr StepGroup kStepGroups[] = {
    {0, 32, 0x080},   {32, 32, 0x100},  {64, 32, 0x180},  {96, 32, 0x200},  {128, 32, 0x280}, {160, 32, 0x300},
    {192, 32, 0x380}, {224, 32, 0x400}, {256, 32, 0x480}, {288, 32, 0x500}, {320, 32, 0x580},  // 0-10
    {353, 16, 0x0C0}, {417, 64, 0x180},                                                        // 11, 12
    {481, 16, 0x400}, {509, 8, 0x400},  {517, 16, 0x300}, {533, 16, 0x020},                    // 13-16
    {549, 64, 0x100}, {613, 64, 0x240}, {677, 64, 0x300},                                      // 17-19
    {741, 16, 0x200}, {757, 32, 0x100}, {789, 16, 0x500},                                      // 20-22
    {369, 8, 0x200},  {377, 8, 0x280},  {385, 8, 0x300},                                       // 23-25
};

// The step of entry e in 1/256 pixels (x, y) (0, 0 outside the groups), and
// the group that a step selector (an even byte offset into $A648) names.
struct Step {
    int32_t x, y;
};
Step step_of_entry(uint32_t e);
uint32_t group_of_selector(uint32_t selector);

void put_motion_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
