// Minimal stand-ins for what pending_g-objects.h declares.
#include "games/galvo/engine/pending_g-objects.h"

namespace galvo {

int16_t stage_scroll_words[6];
uint8_t stage_work_a[36];
uint8_t stage_work_b[48];

uint8_t stage_work_flag = 0;
uint8_t game_task_latch = 0;
uint8_t fighter_order = 0;

}  // namespace galvo
