// The four-part boss: an assembler (type 0xBA) makes, once four slots are
// free, a body (type 0xB1) that walks, bobs, rises and sinks and chooses the
// attacks, a sensor (type 0xB2) that starts the fight when the player comes
// near, and two arms (types 0xB8, 0xB9) that ride on the body and on its
// command reach toward the player and come back. Its other attack is a
// shell (type 0xBD) that flies at the player and bursts into eight
// fragments (type 0xBE), which hold the player on a touch. Defeated, the
// body bursts and 126 frames later sends in the goal token.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kFourPartAssemblerType = 0xBA, kFourPartBodyType = 0xB1, kFourPartSensorType = 0xB2,
                  kFourPartArmAType = 0xB8, kFourPartArmBType = 0xB9, kFourPartShellType = 0xBD,
                  kFourPartFragmentType = 0xBE;
constexpr uint32_t kFourPartSlots = 0x1EB7;  // body, sensor, first arm, second arm
constexpr uint32_t kArmReaching = 0x1EBF, kArmCommand = 0x1EC1, kLastWalk = 0x1EC3, kWalkRepeats = 0x1EC4,
                   kWalksAgain = 0x1EC5, kLastAttack = 0x1EC6, kSensorSignal = 0x1EC7, kAttackRepeats = 0x1EC8,
                   kVerticalWay = 0x1EC9;
// ROM bank 00.
constexpr uint32_t kFourPartStarts = 0xD608, kFourPartRises = 0xD618, kFourPartBobs = 0xD620,
                   kFourPartArmOffsets = 0xD628;
constexpr uint8_t kWalkPicks = 0xA6, kWalkLengths = 0xA8, kWalkAgainPicks = 0xAE, kAttackPicks = 0xAC,
                  kArmGapPicks = 0xAA;

[[noreturn]] void xr_obj_assemble_four_part_boss();
[[noreturn]] void xr_obj_boss_body_main();
void xr_obj_boss_body_hook();
[[noreturn]] void xr_obj_boss_body_death();
[[noreturn]] void xr_obj_boss_sensor_main();
void xr_obj_boss_sensor_hook();
[[noreturn]] void xr_obj_boss_arm_a_main();
[[noreturn]] void xr_obj_boss_arm_b_main();
void xr_obj_boss_arm_a_hook();
void xr_obj_boss_arm_b_hook();
[[noreturn]] void xr_obj_boss_arm_death();
[[noreturn]] void xr_obj_boss_shell_main();
void xr_obj_boss_shell_hook();
[[noreturn]] void xr_obj_boss_fragment_main();
void xr_obj_boss_fragment_hook();

}  // namespace morevant
