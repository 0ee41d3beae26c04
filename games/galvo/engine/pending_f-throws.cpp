/*
 * Three rule switches that start at 0, so each rule is off until other code sets its byte.
 */
#include "games/galvo/engine/pending_f-throws.h"

namespace galvo {

uint8_t no_cpu_throw = 0;
uint8_t score_off = 0;
uint8_t alt_stun_set = 0;

}  // namespace galvo
