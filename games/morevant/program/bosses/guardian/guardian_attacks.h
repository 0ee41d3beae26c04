// The stage guardian's follower and attack objects: the follower (type
// 0xBF) 42 pixels below the guardian, the first form's burst shot (type
// 0xA8, moving out from the guardian's body while riding its moves) and
// chain (type 0xA9: a carrier that aims and makes the head and four
// trailing segments), the second form's ground shot (type 0xBB) and ground
// wave (type 0xBC). The attack objects keep $1EBF, the count the guardian's
// defeat waits on.
#pragma once
#include <cstdint>

namespace morevant {

// ROM bank 00: the chain head's facings and scripts, the segments' delays.
constexpr uint32_t kChainHeadFacings = 0xD531, kChainHeadScripts = 0xD511, kChainSegmentDelays = 0xD50B;

[[noreturn]] void xr_obj_guardian_follower();
void xr_obj_guardian_follower_hook();
[[noreturn]] void xr_obj_burst_shot();
void xr_obj_burst_shot_hook();
[[noreturn]] void xr_obj_burst_shot_death();
[[noreturn]] void xr_obj_guardian_chain_entry();
void xr_obj_guardian_chain_hook();
[[noreturn]] void xr_obj_guardian_chain_death();
[[noreturn]] void xr_obj_ground_shot();
void xr_obj_ground_shot_hook();
[[noreturn]] void xr_obj_ground_shot_end();
[[noreturn]] void xr_obj_ground_wave();
void xr_obj_ground_wave_hook();
[[noreturn]] void xr_obj_ground_wave_death();
void xr_obj_follow_guardian_offset();
void xr_obj_store_guardian_offset();

}  // namespace morevant
