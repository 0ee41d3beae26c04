// The stage-clear bonus panel a beaten boss calls: the picture darkens, a
// panel names the stage and the class of the player who struck the boss and
// shows the time left as a bonus of time x 100, which is paid into that
// player's score; one palette cycles its colours, every player's vitality is
// topped up and the picture brightens again. It runs in the calling object's
// task, which sleeps through it.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr uint32_t kBonusCyclePalette = 0x347E0;  // image: palette 31 of bank 1
constexpr int kBonusCycleRounds = 256;
constexpr uint8_t kBonusOnesAward = 2, kBonusTensAward = 0x17;

void stage_clear_bonus();         // A0 = the boss object (+68 bits 8-9: the player)
void stage_clear_bonus_digits();  // D6 = tens, the ones on the emulated stack
void stage_clear_bonus_award();   // D5 = the player, D6 = tens, the ones popped; A0 = the object

}  // namespace tallowmere
