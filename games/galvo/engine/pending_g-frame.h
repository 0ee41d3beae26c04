// What the ordering-table draw and the frame end call of engine parts that
// are not in the tree yet, with the names and arguments their parts give them
// and minimal stand-ins in pending_g-frame.cpp. Each goes when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/pending_g-sound.h"
#include "games/galvo/engine/pending_g-text.h"

namespace galvo {

// Draw lists and draw buffers: the cell staging pointer of the current
// draw buffer (the buffers themselves: pending_g-text.h).
extern uint8_t* stage_ptr;

// Game modes: the side-enable mask (bit 0 side 0, bit 1 side 1); the flow's
// computer-versus-computer byte; the ending flag of the match state.
extern uint8_t side_enable_mask;
extern uint8_t cpu_versus_cpu;
extern uint8_t ending_flag;

// Option store: the vibration option of the current option block (1 on).
int32_t vibration_option();

// Battle engine: the fields of each side's fighter record the frame end
// reads, the hit-check block byte and the attack check.
struct FighterHitState {
    int16_t vitality;
    uint8_t active;
    uint8_t human_active;
    uint8_t hit_timer;
};
extern FighterHitState fighter_records[2];
extern uint8_t hit_check_block;
void fighter_attack_check(FighterHitState* attacker, FighterHitState* defender);

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
extern int32_t vibration_option;
extern int attacks;                 // calls of fighter_attack_check
extern FighterHitState* attackers[2]; // the first two attackers in order
}  // namespace pending

}  // namespace galvo
