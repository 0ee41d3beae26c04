// The segmented boss: thirteen objects made at once by the spawner (type 83)
// in seventeen sorted free slots: the body (type 104), which flies and
// publishes its position after each step, an arm of eight segments (type
// 98) ending in the arm tip (type 99), the only part that takes damage, the
// arm base (type 117) and two front parts 0x2C pixels right of the body,
// the front guard (type 97) and the front cover (type 103). The guard and
// the base close the arena on the player. The body rises, flies, hovers,
// strikes with the arm and drops boss crawlers; when the arm tip is
// destroyed the end runs down the chain to the base, which starts the body's
// end: an explosion burst, and 119 frames later the goal token.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kBossSpawnerType = 83, kBossGuardType = 97, kBossSegmentType = 98, kBossArmTipType = 99,
                  kBossCoverType = 103, kBossBodyType = 104, kBossArmBaseType = 117;
constexpr uint8_t kBossReserved = 17, kBossParts = 13, kArmSegments = 8;
// The work block while the boss lives.
constexpr uint32_t kGuardSlot = 0x1EB7, kLastSegmentSlot = 0x1EB9, kArmTipSlot = 0x1EBB, kCoverSlot = 0x1EBD,
                   kArmBaseSlot = 0x1ECC, kArmStrike = 0x1EC5, kStrikeDirection = 0x1EC6,
                   kHoverCentre = 0x1EC9, kHoverPhase = 0x1ECB;
constexpr uint32_t kPublishedX = 0x1EC0, kPublishedY = 0x1EC3, kArenaBusy = 0x00DE;
constexpr uint16_t kArenaLeftWall = 0x1248, kBossApproachX = 0x1330;
// ROM bank 00.
constexpr uint32_t kGuardSprites = 0xED42, kCoverSprites = 0xED3E, kArmBaseSprites = 0xED68, kBodySprites = 0xED44,
                   kArmTipSprites = 0xED40, kHoverOffsets = 0xC9C3, kTurnsFromArcA = 0xC9F9, kTurnsFromArcB = 0xCA10,
                   kStrikeDirections = 0xCA25, kPullBackDirections = 0xCA40;
constexpr uint8_t kFlightTimes = 0x4A, kFlightPatterns = 0x4C, kBobCycles = 0x56, kHoverPicks = 0x2A;

[[noreturn]] void xr_boss_spawner_entry();
// Y = the list position of the lowest of seventeen reserved entries.
void xr_boss_build_assembly();

[[noreturn]] void xr_boss_guard_entry();
void xr_boss_guard_init();
void xr_boss_guard_frame();
[[noreturn]] void xr_boss_cover_entry();
void xr_boss_cover_init();
void xr_boss_cover_frame();
[[noreturn]] void xr_boss_arm_base_entry();
void xr_boss_arm_base_init();
[[noreturn]] void xr_boss_arm_base_end();

[[noreturn]] void xr_boss_body_entry();
void xr_boss_body_init();
void xr_boss_body_frame();
[[noreturn]] void xr_boss_body_end();
void xr_boss_body_end_start();

[[noreturn]] void xr_boss_segment_entry();
void xr_boss_segment_init();
void xr_boss_segment_frame();
[[noreturn]] void xr_boss_segment_end();
// A = 0 the start, 1 the per-frame handler, 2 the dying routine.
void xr_boss_arm_tip();
void xr_boss_arm_tip_init();
void xr_boss_arm_tip_step();

}  // namespace morevant
