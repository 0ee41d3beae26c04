#include "games/galvo/engine/modes/backup_screen_seam.h"

namespace galvo {

// An empty routine, so the caller carries straight on.
void backup_screen_run() {}

}  // namespace galvo
