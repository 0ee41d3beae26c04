// The item an enemy carries (type 0x22): it hangs at its carrier until the
// carrier lets it go, falls to the ground (not in stage 4, nor in stage 1's
// second part), shows itself 15 frames and turns in place into the bonus
// pickup (type 0x48) or, with +7 bit 7 set, into the prize (type 0x42 =
// 66). The bonus pickup (type 0x48) gives a small score, a large score or a
// life by +7 when slot 0 touches it. The stage exit (type 0x49) sends the
// game to the stage start with stage 4 or 5 next. D is the object.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kCarriedItemType = 0x22, kBonusPickupType = 0x48, kStageExitType = 0x49;
constexpr uint8_t kItemShowFrames = 15, kBonusShowFrames = 126;
constexpr uint8_t kItemFallMotion = 0x11;
constexpr uint16_t kItemProbeTable = 0x4EBC;        // ROM bank 00 $CEBC
constexpr uint32_t kBonusScripts = 0xCEBF;          // ROM bank 00: + reward, the set-up script index
constexpr uint32_t kLiveBonusPickups = 0x1FAC;
constexpr uint32_t kGameMode = 0x0278, kNextStage = 0x1F9D, kExitHold = 0x14D1, kStagePart = 0x028F;
constexpr uint8_t kStageStartMode = 7;

[[noreturn]] void xr_obj_item_drop_start();
[[noreturn]] void xr_obj_bonus_item_start();
void xr_obj_bonus_item_init();
[[noreturn]] void xr_obj_bonus_collect_small();
[[noreturn]] void xr_obj_bonus_collect_large();
[[noreturn]] void xr_obj_bonus_collect_life();
[[noreturn]] void xr_obj_stage_exit_start();

}  // namespace morevant
