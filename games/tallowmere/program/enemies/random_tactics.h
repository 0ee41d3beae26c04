// List-F type 236, the enemy with random tactics: a foot enemy that picks
// its next action at random, weighted by where it stands from the nearest
// player (walks in eight directions, a wait, a walk while throwing, a lunge,
// a jump attack); while the nearest player's hold counter runs it may dodge
// the next hit instead of taking it. It flashes and cries out when hurt and
// dies after an animation.
#pragma once
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void random_tactics_update();

namespace tactics {
constexpr uint32_t timer = 96;  // word: frames left of the action
constexpr uint16_t kHurtSound = 99;
}  // namespace tactics

// The choice table (row = situation class / 16, column = a random nibble) and
// the action table (sub-state, frames, direction stored for facing left).
extern const uint8_t kTacticsChoices[9][16];
struct TacticsAction {
    uint8_t sub_state;
    uint8_t frames;
    uint8_t direction;
};
extern const TacticsAction kTacticsActions[19];
// The situation class 0-128 of a position relative to the target (dx = own X
// - target X, dz = own depth - target depth).
int tactics_class(int dx, int dz);

}  // namespace tallowmere
