// The background-layer boss (type 0xC1): a boss drawn as background layer 1,
// whose x drives the layer's horizontal scroll, with seven sprite parts of
// the same type riding on it. All are one type, told apart by the parameter
// +7: 0 the boss, 2 the releasing part (it shows itself at each attack and
// lets out the two grabbers of ../grabbers/), 4 and 6 bobbing parts, 8 and
// 10 swinging parts, 12 and 14 posed parts, 16 the spawner that makes the
// eight in one sorted block of free slots (the boss lowest, so it runs
// first). The boss walks in steps, waits, fires a spread of sixteen shots
// (type 0xC3) in stepping directions, waits again and picks a direction; a
// hit makes it flinch and go on where it was; at zero hit points the layer
// flickers out, the parts blink and vanish and the player is sent out of the
// stage, with the stage-end signal $1F9F that the walk out waits for (no goal
// token comes to give it). Type 0x37 walks in its place when the mode byte $0292 has bit 7
// set.
//
// Boss fields: +0x11 walk direction (0: x grows), +0x35 flinching (0xFF),
// +0x36 phase (0 walk, 2 attack wait, 4 spread, 6 after the spread), +0x37
// walk step and +0x38 its frames, +0x39 reference direction and +0x3A pick
// count, +0x3B the phase's counter, +0x33 next shot direction and +0x34 its
// step. Part fields: +0x17/+0x1A (words) offset from the boss, +0x31/+0x33
// (words) the base offsets, +0x37 the last walk step handled, +0x12 mirror,
// +0x28 = +0x12 XOR 1 for swinging and posed parts.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kLayerBossType = 0xC1, kAltWalkerType = 0x37;
constexpr uint8_t kLayerBossSpawner = 16;  // the parameter of the spawner
// The work block as the boss and its parts share it.
constexpr uint32_t kLayerBossDefeat = 0x1EB7,  // 0 fighting, 1 defeated (parts blink), 2 parts vanish
    kLayerBossAttack = 0x1EB8,                 // 0 none, 2 attack starting, 3 releasing part out, 4 spread
    kLayerBossX = 0x1EB9, kLayerBossY = 0x1EBB, kLayerBossWalkDir = 0x1EBD, kLayerBossWalkStep = 0x1EBE;
constexpr uint32_t kLayerScrollX = 0x19BD, kLayerScrollBase = 0x1733, kPlayMode = 0x0292, kPlayerAirborne = 0x14CC;
// ROM bank 00.
constexpr uint32_t kFaceScripts = 0xD64D,  // (low, high) by 0, 2, 4, 6
    kPartOffsets = 0xD651,                 // (x word, y word) by 2 x +7
    kWalkCycles = 0xD671, kAttackWaits = 0xD682, kAttackWaitAddends = 0xD692, kSpreadGaps = 0xD696,
                   kSpreadAfter = 0xD69A, kFlinchFrames = 0xD69E,  // the last four by level
    kPartPoses = 0xD6A2,                                           // by (direction XOR mirror) + walk step
    kBobOffsets = 0xD6B4,                                          // y words by pose
    kSwingOffsets = 0xD6BA,                                        // (x word, y word) by 2 x pose
    kPoseScripts = 0xD6AE;                                         // (low, high) by pose
constexpr uint8_t kLayerBossShots = 16, kWalkStepFrames = 14;

// A = 0 (the start) or 1 (the death entry, after every hit). Returns only
// for a parameter that names nothing (odd, or above 16).
void xr_obj_walker_boss_entry();
void xr_obj_walker_boss_hook();
[[noreturn]] void xr_obj_spawn_walker_boss_parts();
void xr_obj_walker_boss_setup();
void xr_obj_walker_boss_scroll_layer();
void xr_obj_walker_step_cycle();
void xr_obj_walker_boss_begin_attack();
void xr_obj_walker_boss_begin_spread();
void xr_obj_walker_boss_fire_spread_shot();
void xr_obj_walker_boss_pick_direction();
void xr_obj_walker_boss_face_player();
[[noreturn]] void xr_obj_walker_boss_defeat();

[[noreturn]] void xr_obj_walker_release_part_main();
// A = 0 or 1 (the second of the pair, mirrored).
[[noreturn]] void xr_obj_walker_bob_part_main();
[[noreturn]] void xr_obj_walker_swing_part_main();
[[noreturn]] void xr_obj_walker_pose_part_main();
void xr_obj_walker_part_setup();
void xr_obj_walker_part_follow();
void xr_obj_walker_bob_part_step();
void xr_obj_walker_swing_part_step();
void xr_obj_walker_pose_part_step();
[[noreturn]] void xr_obj_walker_part_vanish();

[[noreturn]] void xr_obj_alt_walker_main();

}  // namespace morevant
