// The four-part boss's two arms (types 0xB8 and 0xB9): they ride on the body
// at an offset of the body's facing, and on the body's command (a non-zero
// $1EC1, resp. $1EC2) reach toward the player for half the larger of the two
// distances in frames (0 counts as 256) and come back as long, their
// reaching flag ($1EBF, resp. $1EC0) raised meanwhile; while reaching they
// hurt the player and can be hit. At the body's defeat ($1ED7 raised) they
// fall off the screen.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kBossArmAType = 0xB8, kBossArmBType = 0xB9;
constexpr uint32_t kFourPartBody = 0x1EB7;  // word: the body's slot address
constexpr uint32_t kArmAReaching = 0x1EBF, kArmBReaching = 0x1EC0, kArmACommand = 0x1EC1, kArmBCommand = 0x1EC2;
// ROM bank 00: the arms' offsets from the body (dx, dy words: first arm,
// second arm at facing 0, then the two at a non-zero facing); the arms'
// graphics table.
constexpr uint32_t kArmOffsets = 0xD628, kArmGraphics = 0xED6C;

[[noreturn]] void xr_obj_boss_arm_a_main();
[[noreturn]] void xr_obj_boss_arm_b_main();
void xr_obj_boss_arm_a_hook();
void xr_obj_boss_arm_b_hook();
[[noreturn]] void xr_obj_boss_arm_a_death();
[[noreturn]] void xr_obj_boss_arm_b_death();
// +0x2D = +0x2E = (the larger of |x - player x| and |y - player y|) >> 1.
void xr_obj_boss_arm_set_reach();

}  // namespace morevant
