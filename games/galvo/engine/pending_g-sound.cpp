// Minimal stand-ins for what pending_g-sound.h declares.
#include "games/galvo/engine/pending_g-sound.h"

namespace galvo {

uint8_t play_kind = 0;
uint8_t play_sub_kind = 0;

}  // namespace galvo
