// Minimal stand-ins for pending_g-frame.h.
#include "games/galvo/engine/pending_g-frame.h"

namespace galvo {

namespace pending {
int32_t vibration_option = 1;
}  // namespace pending


uint8_t cpu_versus_cpu = 0;
uint8_t ending_flag = 0;

int32_t vibration_option() { return pending::vibration_option; }

}  // namespace galvo
