// Minimal stand-ins for pending_g-frame.h.
#include "games/galvo/engine/pending_g-frame.h"

namespace galvo {

namespace pending {
int32_t vibration_option = 1;
int attacks = 0;
FighterHitState* attackers[2] = {};
}  // namespace pending

uint8_t* stage_ptr = draw_buffers[0].stage;

uint8_t side_enable_mask = 0;
uint8_t cpu_versus_cpu = 0;
uint8_t ending_flag = 0;

int32_t vibration_option() { return pending::vibration_option; }

FighterHitState fighter_records[2] = {};
uint8_t hit_check_block = 0;
void fighter_attack_check(FighterHitState* attacker, FighterHitState*) {
    if (pending::attacks < 2) pending::attackers[pending::attacks] = attacker;
    ++pending::attacks;
}

}  // namespace galvo
