// Shared game helpers: the random byte pool and its task, decimal digit
// arithmetic for scores, the extra-life check, the input of the player in
// control, a parity test, the release of an object's sprite entry and the
// stop of the play tasks.
#pragma once
#include <cstdint>

namespace vantrel {

constexpr int kRandomPoolSize = 16;
constexpr int kRandomPoolSlot = 12;

// 16 bytes stirred every frame by the pool task, read as random values.
extern uint8_t random_pool[kRandomPoolSize];
// The hundred-thousands and ten-thousands digits of the next extra life.
extern uint8_t next_extend[2];

// Task entry, slot 12: every frame stirs the pool and raises frame_counter.
[[noreturn]] void random_pool_task();
// a += b (or a -= b) over n digits from the last backwards, with decimal
// carry (borrow); the arguments point at the last digits. A carry out of the
// first digit is lost.
void digits_add(uint8_t* a_last, const uint8_t* b_last, int32_t n);
void digits_sub(uint8_t* a_last, const uint8_t* b_last, int32_t n);
// After every score increase: extra lives, the ten-million stop; 1 when the
// score stopped there.
int32_t extend_check();
// One extra life: lives + 1, its sound, the lives redrawn.
void extend_give();
// The pressed buttons of the player in control (active high): the pad in a
// game, the demo's recorded input outside one.
uint8_t player_read_input();
// 1 when the byte has an even number of set bits.
int32_t parity_even(uint8_t value);
// The sprite entry of an object's slot byte (entry x 4) free again.
void object_slot_release(uint8_t code);
// task_kill of the play tasks: slots 1, 2, 3, 4, 5, 7, 8, 11 and 13.
void play_tasks_kill();

}  // namespace vantrel
