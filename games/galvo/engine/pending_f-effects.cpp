#include "games/galvo/engine/pending_f-effects.h"

namespace galvo {

uint32_t frame_counter = 0;
uint8_t sound_bank_mode = 0;
ScrollRecord fg_scroll{};
ScrollRecord camera{};
ScrollRecord bg2_scroll{};

}  // namespace galvo
