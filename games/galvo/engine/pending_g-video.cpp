// Minimal stand-ins for what pending_g-video.h declares.
#include "games/galvo/engine/pending_g-video.h"

namespace galvo {

uint16_t stage_palette_copy[2048] = {};

}  // namespace galvo
