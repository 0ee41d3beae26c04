// The parrying boss's nine animation lists and the light piece of the boss
// entry columns: a small set of our own in the records of player_animations.h
// (8-byte records; sequence n starts at record n).
//
// The word of a record (+48 of the object) marks what the handlers test: its
// high byte is the event code (1 = the blow's live frame, 2 = its sound), its
// low byte the stance code (2 = a stance in which a hit gets only the flash).
#pragma once
#include <cstdint>

namespace tallowmere {

enum ParryAnimSet : int {
    kParryAppear,       // 0: a loop
    kParryStand,        // 0: a loop (stand and walk)
    kParryRush,         // 0: a loop
    kParryStrike,       // 0: wind-up 6, the live blow 6 (event 1), the sound 1 (event 2), recovery 8
    kParryCentreJump,   // 0 crouch, 1 rise (event 1, then a loop), 10 landing
    kParryThrow,        // 0: 8 ticks, the throw 1 (event 1), 8 ticks
    kParryTargetJump,   // 0 crouch, 1 rise (a loop), 6 landing
    kParryFall,         // 0 thrown, 1 landed, 2 falling back, 3 lying: still frames
    kParryParry,        // 0: a still frame
    kLightPiece,        // 0: three frames of 4 ticks, then the end
    kParryAnimSets
};

constexpr uint16_t kParryEventBlow = 0x0100, kParryEventSound = 0x0200;

// The host address of table s (a number outside the sets takes table 0).
uint32_t parry_anim_table(int s);

}  // namespace tallowmere
