// Our tables of motion and aiming: in bank 00 the motion presets (seven byte
// tables of 74 entries from $B23A), the velocity tables ($A561 x, $A5FD y,
// three bytes an entry), the step groups' bases ($A648), the direction codes
// of 32 and 64 sectors ($A7F2, $A812), the range half-widths ($A852 pairs,
// $A88E x, $A8C6 y) and the fall heights ($A8CA); in bank 02 the six step
// tables of 885 entries from $E000.
//
// The step groups: eleven of 32 directions (entries 0-351, speeds 0.5 to 5.5
// pixels), eight of 64 directions (from entry 353, speeds 0.75 to 6), each
// direction d at d x 360 / n degrees with y pointing down the screen; the
// direction codes name the direction of their sector's middle, so a code
// from the aim tables moves an object towards its target.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kStepEntries = 885;
// The motion preset of the hop over a 64-frame approach.
constexpr uint32_t kHopPreset = 0x2C;
constexpr uint32_t kGroups32 = 11, kGroups64 = 8;
constexpr uint32_t kFirstGroup64 = 353;
constexpr uint32_t kGroupBaseWords = 46;

// The step of entry e in 1/256 pixels (x, y), and a group's base entry.
struct Step {
    int32_t x, y;
};
Step step_of_entry(uint32_t e);
uint32_t group_base(uint32_t group);  // groups 0-10 of 32 directions, 11-18 of 64

void put_motion_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
