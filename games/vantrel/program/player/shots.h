// The player's shots and the escorts: up to three main shots at a time, each
// carrying the shots of the escorts beside the ship; the two escort planes
// that fly in, attach, copy the ship's bank, explode when hit and peel off at
// a stage end.
#pragma once
#include <cstdint>

namespace vantrel {

// One shot (12 bytes): main shots 0-2; entry i + 3 the left escort's and
// i + 6 the right escort's shot that fly with main shot i.
struct PlayerShot {
    uint8_t flags;       // bit 0 in flight; 2 spark due; 3 spark running;
                         // 4/5 carries the right/left escort's shot;
                         // 6 fired by the right escort; 7 an escort shot
    uint8_t kill;        // bit 0: the shot destroyed its target
    uint8_t slot_left;   // escort shots: slot x 4 left of the middle
    uint8_t slot_right;  // escort shots: slot x 4 right of the middle
    uint8_t spark;       // spark frame counter
    uint8_t spare[2];
    uint8_t sprite_slot;
    uint8_t code;
    uint8_t attr;
    uint8_t x;
    uint8_t y;
};
static_assert(sizeof(PlayerShot) == 12);

constexpr uint8_t kShotInFlight = 0x01, kShotHit = 0x04, kShotSpark = 0x08;
constexpr uint8_t kShotCarriesRight = 0x10, kShotCarriesLeft = 0x20;
constexpr uint8_t kShotByRight = 0x40, kShotEscort = 0x80;

// One escort (16 bytes).
struct Escort {
    uint8_t flags;     // bit 0 placed; 1 attached; 2 hit; 3 exploding;
                       // 4 leaving; 5 rejoining; 6 right side; 7 present
    uint8_t state;     // joining state 0-4
    uint8_t step;      // path or explosion entry index
    uint8_t timer;     // frames left of the entry
    int8_t offset;     // y offset from the ship of the current path entry
    uint8_t blink;     // 2-frame counter of the attribute flip
    uint8_t arrived;   // bit 0: the rejoin or leave movement is finished
    uint8_t anim;      // animation counter 0-7
    uint8_t fraction;  // 8.8 fraction of the rejoin
    uint8_t spare[2];
    uint8_t sprite_slot;
    uint8_t code;
    uint8_t attr;      // bit 4: bit 8 of the 9-bit y
    uint8_t x;
    uint8_t y;
};
static_assert(sizeof(Escort) == 16);

constexpr uint8_t kEscortPlaced = 0x01, kEscortAttached = 0x02, kEscortHit = 0x04;
constexpr uint8_t kEscortExploding = 0x08, kEscortLeaving = 0x10, kEscortRejoining = 0x20;
constexpr uint8_t kEscortRight = 0x40, kEscortPresent = 0x80;

constexpr int kPlayerShots = 9;
extern PlayerShot player_shots[kPlayerShots];
extern Escort escort_left;
extern Escort escort_right;
// Bits 0/1: the left/right escort still to be placed.
extern uint8_t escort_pending;
// Bit 0: escorts won; bit 1: the powered shot won.
extern uint8_t powerup_taken;
// Bit 7: the main shot is the powered one.
extern uint8_t powered_shot;
extern uint8_t rejoin_target_y;
// The leave path shared by both escorts.
extern uint8_t leave_step;
extern uint8_t leave_frames;
extern uint8_t leave_code;
extern uint8_t leave_fraction;

// Escort sprite codes by the ship's bank frame.
extern const uint8_t kEscortBankCodes[7];
// The escort explosion: (frames, code) pairs, then 0.
extern const uint8_t kEscortExplosion[21];

void fire_main_shot();
void main_shot_step(int i);
// Both escorts, once a frame from the player task.
void escorts_step();
// Places the escorts the power-up asked for (escort_pending).
void escorts_place();
// Slot-2 tasks: the rejoin at a ship's appearance and the leave at a stage
// end or before the giant bomber.
[[noreturn]] void escort_rejoin_task();
[[noreturn]] void escort_leave_task();
uint8_t escort_x(const Escort& e);
int y9_get(const Escort& e);
void y9_set(Escort& e, int value);
// Writes the escort's sprite entry.
void escort_sprite_put(const Escort& e);
// The attribute flip of one escort step; writes the sprite.
void escort_flip(Escort& e);
// Clears the main shots' and the escort shots' records and sprites.
void shots_clear();
// An escort that is present but not attached is removed.
void escort_remove_unattached(Escort& e);

}  // namespace vantrel
