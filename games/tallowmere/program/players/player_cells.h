// The player record's fields and the work-RAM cells the players' state
// machine and attack starters use. Offsets inside a record (256 bytes at
// A5+0x9400 + 0x100 x player); the progression's own fields are in
// records/player_fields.h.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"

namespace tallowmere {

namespace pl {
constexpr uint32_t kActive = 0;
constexpr uint32_t kVisible = 1;
constexpr uint32_t kIndex = 2;
constexpr uint32_t kLives = 3;
constexpr uint32_t kMode = 4;  // the long +4..+7: mode, sub-mode, state, sub-state
constexpr uint32_t kSubMode = 5;
constexpr uint32_t kState = 6;  // word +6: state and sub-state
constexpr uint32_t kSubState = 7;
constexpr uint32_t kX = 8, kXPixel = 10, kY = 12, kYPixel = 14, kZ = 16, kZPixel = 18;
constexpr uint32_t kVx = 20, kAx = 22, kVy = 24, kAy = 26, kVz = 28, kAz = 30;
constexpr uint32_t kAnimPos = 36;
constexpr uint32_t kDisplayFlags = 44;  // word (+45 its high byte)
constexpr uint32_t kFacing = 46;        // 0 right, 0x20 left
constexpr uint32_t kDirection = 47;
constexpr uint32_t kFrameNumber = 48;   // word: the running record's number
constexpr uint32_t kProtect = 52;       // frames without damage
constexpr uint32_t kClass = 54;
constexpr uint32_t kVitality = 64;
constexpr uint32_t kMaxVitality = 70;
constexpr uint32_t kLevel = 72;
constexpr uint32_t kWeapon = 73;
constexpr uint32_t kFacingCopy = 75;
constexpr uint32_t kSideHeld = 76;      // word: frames LEFT or RIGHT held without a new press
constexpr uint32_t kFallFlags = 79;
constexpr uint32_t kTimer = 80;
constexpr uint32_t kAttackTicks = 81;
constexpr uint32_t kAttackSteps = 82;   // word
constexpr uint32_t kAttacksAlive = 84;
constexpr uint32_t kKnockbacks = 85;
constexpr uint32_t kMashTimer = 86;
constexpr uint32_t kMashCount = 87;
constexpr uint32_t kHolder = 88;        // long
constexpr uint32_t kTrapTimer = 92;     // word; the attack starters' busy word
constexpr uint32_t kKnockbackStart = 94;
constexpr uint32_t kJoinState = 96;
constexpr uint32_t kJoinFrames = 97;
constexpr uint32_t kContinueCount = 98;
constexpr uint32_t kJoinStep = 99;
constexpr uint32_t kJoinShown = 103;
constexpr uint32_t kSteady = 128;
constexpr uint32_t kSpecialTimer = 129;
constexpr uint32_t kVoicePending = 130;
}  // namespace pl

// Input bits.
constexpr uint8_t kInRight = 0x01, kInLeft = 0x02, kInDown = 0x04, kInUp = 0x08;
constexpr uint8_t kInPush1 = 0x10, kInPush2 = 0x20, kInPush3 = 0x40;
constexpr uint8_t kInDirections = 0x0F;

// Modes (+4) and their sub-modes (+5).
constexpr uint8_t kModeScripted = 0, kModeControl = 2, kModeHit = 4, kModeLeaving = 6;

// The four bytes +4..+7 as the long written over them (host order).
constexpr uint32_t player_mode_long(uint8_t mode, uint8_t sub_mode, uint8_t state, uint8_t sub_state) {
    return static_cast<uint32_t>(mode) | static_cast<uint32_t>(sub_mode) << 8 | static_cast<uint32_t>(state) << 16 |
           static_cast<uint32_t>(sub_state) << 24;
}

}  // namespace tallowmere
