#include "games/galvo/engine/modes/button_config_seam.h"

namespace galvo {

// Returns without sleeping, so a call takes no frame.
void button_config_run() {}

}  // namespace galvo
