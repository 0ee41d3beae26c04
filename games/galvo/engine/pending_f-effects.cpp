#include "games/galvo/engine/pending_f-effects.h"

namespace galvo {

uint32_t frame_counter = 0;

}  // namespace galvo
