#include "games/galvo/engine/pending_f-effects.h"

namespace galvo {

uint8_t sound_bank_mode = 0;

namespace pending {
int forwarded_objects = 0;
}  // namespace pending

}  // namespace galvo

namespace galvo {

void char_routine_forward() { ++pending::forwarded_objects; }

}  // namespace galvo
