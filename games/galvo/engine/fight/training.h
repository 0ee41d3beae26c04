// Training mode's dummy: its stance, the guard it keeps after a hit, and the
// record and playback of the player's input.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Options of the training menu: the dummy's action (0 stance, 1 record,
// 2 playback), its stance (0 stand, 1 crouch, 2 jump) and the player's side
// (1: the player is side 0 and side 1 is the dummy).
extern uint8_t training_dummy_action;
extern uint8_t training_dummy_stance;
extern uint8_t training_player_side;

// The recording: held bits per frame, 0xffff after the last one. Recording
// stops once the count is past 4222, and each write puts an end mark after
// the entry, so the buffer holds 4224 entries.
constexpr int32_t kTrainingRecordLimit = 4222;
constexpr int32_t kTrainingBufferEntries = 4224;
constexpr uint16_t kTrainingEnd = 0xffff;
extern uint16_t training_buffer[kTrainingBufferEntries];
extern uint16_t training_count;

extern int16_t training_guard_countdown;  // frames the dummy still guards
extern uint8_t training_idle_count;       // frames without a new hit on the dummy
// The dummy's hit toggle and last hit id as last seen: a change is a hit.
extern uint8_t training_seen_hit[2];

// While the dummy guards after a hit: the guard mark of the dummy's opponent
// (by side) and both players' guard heights, held at most 224.
extern uint8_t guard_marks[2];
extern int16_t guard_heights[2];

// True when the fighter's coming animation frame (the next record, or the
// one its last frame jumps back to) names an attack box lower than 32 (its
// height over the fighter's feet): a blow the dummy guards crouching.
bool low_attack_coming(const FighterRecord& fighter);

constexpr int16_t kTrainingGuardFrames = 60;
constexpr uint8_t kTrainingIdleFrames = 40;

// The dummy's side: 1 when the player side option is set, else 0.
int32_t training_dummy_side();
// One frame of the dummy (play kind 3 only).
void training_dummy_step();
// Record (action 1) or playback (action 2) on the player's side.
void training_record_step();

}  // namespace galvo
