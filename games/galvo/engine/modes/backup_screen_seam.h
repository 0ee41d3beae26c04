// The memory-card screen while it is not in the tree: it returns at once.
// Goes when its owner lands.
#pragma once

namespace galvo {

void backup_screen_run();

}  // namespace galvo
