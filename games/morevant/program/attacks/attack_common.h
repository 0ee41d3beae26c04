// What the special attacks share: their cells, the attack pool's slots (the
// objects written straight into a free slot of 11-18), the screen effect in
// slot 52 that the fan and the rain start, the port's feedback request, and
// the player's waits (each a frame of the player's task with its ground
// probe) and the attacks' common end.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kAttackRunning = 0x14E3;   // a special attack in progress
constexpr uint32_t kAttackCleared = 0x14E6;   // cleared by the rain and the loop at their start
constexpr uint32_t kContactMode = 0x14E7;     // raised by the guards' attack
constexpr uint32_t kEffectCountdown = 0x14EB; // the slot-52 screen effect's frames
constexpr uint32_t kAttackPlayerX = 0x045B, kAttackPlayerY = 0x045E;
constexpr uint32_t kAttackScrollX = 0x15DD, kAttackScrollY = 0x15E1;
constexpr uint32_t kAttackFrameCounter = 0x02C3;
constexpr int kScreenEffectSlot = 52;
constexpr uint8_t kScreenEffectType = 130, kScreenEffectFrames = 63;
constexpr uint8_t kAttackEndFrames = 33;
constexpr int32_t kAttackStartSound = 0x53;

// A free attack-pool slot taken (the count $1447 lowered), or 0 with none.
uint32_t take_attack_slot();
// The slot's state 12 and type.
void new_attack_object(uint32_t slot, uint8_t type);
// $14EB = 63; slot 52's state 12, +7 = 0, type 130, +8 = 0.
void start_screen_effect();
// Pattern n into the port's feedback request.
void request_feedback(int16_t pattern);
// Whether no feedback pattern runs (the port's timer at 0).
bool feedback_idle();
// One frame of the player's task and its ground probe.
void attack_wait_probing();
// 33 frames of the player's task, then the special move's end (the main
// loop again). Never returns.
[[noreturn]] void attack_finish();

}  // namespace morevant
