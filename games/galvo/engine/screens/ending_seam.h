// The ending while it is not in the tree: its first frame ends the run as
// the ending's last does, the title's road again (front mode 1, the
// edition's reload, which restarts the game task). Goes when its owner
// lands.
#pragma once

namespace galvo {

void ending_frame();

}  // namespace galvo
