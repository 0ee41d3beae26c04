// The player's shots and the two escorts: what the framework and the enemies
// read of them.
#pragma once
#include <cstdint>

namespace vantrel {

// One player shot. Entries 0-2 of player_shots are the main shots; entry i + 3
// is the left escort's shot and i + 6 the right escort's that fly with main
// shot i.
struct PlayerShot {
    // Bit 0 in flight; bit 2 hit something that survived (a spark is due);
    // bit 3 spark running; bit 4 carries the right escort's shot; bit 5 the
    // left's; bit 6 (escort shots) fired by the right escort; bit 7 set on
    // escort shots.
    uint8_t flags;
    uint8_t kill;  // bit 0: the shot destroyed its target
    uint8_t slot_left;
    uint8_t slot_right;
    uint8_t spark;  // spark frame counter
    uint8_t spare[2];
    uint8_t sprite_slot;
    uint8_t code;
    uint8_t attr;
    uint8_t x;
    uint8_t y;
};
static_assert(sizeof(PlayerShot) == 12);

constexpr int kPlayerShots = 9;
extern PlayerShot player_shots[kPlayerShots];

struct Escort {
    // Bit 0 sprite slot held; bit 1 attached beside the ship; bit 2 hit; bit 3
    // exploding; bit 4 leaving; bit 5 rejoining; bit 6 right side; bit 7
    // present.
    uint8_t flags;
    uint8_t state;
    uint8_t step;
    uint8_t timer;
    int8_t offset;
    uint8_t blink;
    uint8_t arrived;
    uint8_t anim;
    uint8_t fraction;  // 8.8 fraction of the rejoin
    uint8_t spare[2];
    uint8_t sprite_slot;
    uint8_t code;
    uint8_t attr;  // bit 4: bit 8 of y
    uint8_t x;
    uint8_t y;
};
static_assert(sizeof(Escort) == 16);

extern Escort escort_left;
extern Escort escort_right;
// Bits 0/1: the left/right escort still to be placed.
extern uint8_t escort_pending;
// Bit 0: the escorts were won; bit 1: the powered shot was won.
extern uint8_t powerup_taken;
// Bit 7: the main shot is the powered one.
extern uint8_t powered_shot;

}  // namespace vantrel
