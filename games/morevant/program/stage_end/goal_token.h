// The goal token (type 89) and the screen banner (type 90). The token is
// started when a stage's last opponent falls: it glides to its stage's
// target (a straight 64-frame approach, x and y stepped by a 64th of the
// distance a frame, plus a thrown motion), lands by the y rule alone and can
// then be taken by the player. Taking it counts the token ($1F9E), sends the
// player into its stage-clear walk, raises the reached stage of the game
// record, tells the shell (game events (6, 1), on stage 8 also (4, 1)) and
// starts the stage's follow-up: on stage 1 the window sweep (system task
// 0x44), on stages 6 and 7 the curtain (type 0xA6), on stage 8 the all-clear
// record. Its end routine puts the banners of kinds 2 (with $02B8 bit 3) and 1
// in place of the kind-0 banner, adds score entry 0x57 and on stages 0 and 5
// starts the stage-end window (type 82); on stage 8 it starts the ending
// object (type 192) instead, unless a later loop ends with the held prize
// 0x0E. The banner keeps to the scroll position + (0x80, 0x60).
//
// Token fields: +0x0F 0 flying, 7 landed; +0x2D word the banner's slot;
// +0x31/+0x32 1 when x/y decreases; +0x33/+0x35 words the x/y steps (8.8,
// at least 1); +0x37/+0x3A the 24-bit target x/y (fraction 0). The steps
// keep 17 bits of the distance: 512 pixels or more lose their high bits.
#pragma once
#include <cstdint>

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

constexpr uint8_t kGoalTokenType = 89, kBannerType = 90;
// ROM bank 00: the targets by stage (x word, y word; entry stage + 1 on
// stage 8 with the held prize 0x0E) and the token's sprite set word.
constexpr uint32_t kGoalTargets = 0xCE81, kGoalTokenSprites = 0xED2C;
constexpr uint32_t kTokenLock = 0x14CC, kBannerSelect = 0x02B8, kTokensTaken = 0x1F9E;
constexpr uint32_t kLoopCount = 0x0291, kHeldPrize = 0x14D3, kStageByte = 0x028D;
constexpr uint8_t kTokenLanded = 7, kTokenMotion = 0x2C, kTokenScore = 0x57, kTokenSpawnPoint = 0x72;
// Token fields.
constexpr uint32_t kTokenBanner = 0x2D, kTokenDirX = 0x31, kTokenDirY = 0x32, kTokenStepX = 0x33,
                   kTokenStepY = 0x35, kTokenTargetX = 0x37, kTokenTargetY = 0x3A;

[[noreturn]] void xr_goal_token_run();
void xr_goal_token_init();
void xr_goal_token_step();
void xr_goal_token_frame();
[[noreturn]] void xr_goal_token_taken();
// A = parameter: the window sweep (system task 0x44) in slot 6.
void xr_stage_clear_stage1();
void xr_stage_clear_stage8();
void xr_spawn_bonus_166();
// Type 89 at the current object's spawn point (N set when no slot is free).
void xr_spawn_goal_token();
inline void xr_spawn_stage_end_object() { xr_spawn_goal_token(); }

[[noreturn]] void xr_banner_run();
void xr_banner_frame();

// Whether the stage-8 end is the special one: a later loop ($0291 non-zero)
// with the held prize's bits 1-3 all set.
bool special_stage8_end();

}  // namespace morevant
