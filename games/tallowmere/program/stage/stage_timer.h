// The stage's time count at the top of the text layer: it runs down while
// players are in the game, turns into large flashing digits at 14 and below
// and then releases the list-D object that deals with the time running out.
// `StageTimer` is the record at A5+0x58000; the status-panel task steps it
// once a frame after the panels.
#pragma once
#include <cstdint>

namespace tallowmere {

namespace stage_timer {
constexpr uint32_t state = 0;     // byte: 0 start, 2 running
constexpr uint32_t released = 1;  // byte: 1 once the time-out object is out
constexpr uint32_t count = 2;     // byte: 0-99
constexpr uint32_t tick = 4;      // word: frames to the next tick (signed)
constexpr uint32_t restore = 8;   // byte: the count to fall back to
constexpr uint32_t warning = 9;   // byte: 1 while the large digits show
}  // namespace stage_timer

constexpr uint16_t kTimerOff = 0x913E;     // A5+: the timer stopped while set (the panels' rebuild request)
constexpr uint16_t kTimerFreeze = 0x8F3C;  // A5+: the count held while set (a boss beaten)
constexpr uint16_t kTimeOutType = 44;      // the list-D object released at 14 and below
constexpr uint16_t kFirstTick = 336, kLaterTick = 150;
constexpr uint8_t kWarningCount = 14;

// The stage's time by stage 0-15.
extern const uint8_t kStageTimes[16];

// The record's host address.
uint32_t stage_timer_record();

void stage_timer_reset();       // state and released flag 0 (game start)
void stage_timer_restore();     // count = the fall-back count, released flag 0
void stage_timer_raise();       // D0 byte: a larger count (signed) becomes the count and the fall-back
void stage_timer_raise_from();  // the same with the byte at (A4)
void stage_timer_start();       // A0 = the record
void stage_timer_run();         // A0 = the record
// The state routine by the record's state (the panel task's call).
void stage_timer_step();

}  // namespace tallowmere
