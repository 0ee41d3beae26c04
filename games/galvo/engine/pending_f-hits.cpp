#include "games/galvo/engine/pending_f-hits.h"

namespace galvo {

uint8_t practice_flag;

namespace pending {
}  // namespace pending

}  // namespace galvo

namespace galvo {

uint8_t round_destructions[2];

int32_t effect_break_sound(uint8_t) { return 50; }

}  // namespace galvo
