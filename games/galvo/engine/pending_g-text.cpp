// Minimal stand-ins for what pending_g-text.h declares.
#include "games/galvo/engine/pending_g-text.h"


namespace galvo {

uint8_t overlay_present = 0;

}  // namespace galvo
