// The button-configuration screen while it is not in the tree: it returns
// at once with the masks as they are. Goes when its owner lands.
#pragma once

namespace galvo {

void button_config_run();

}  // namespace galvo
