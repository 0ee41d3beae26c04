// What the ordering-table draw and the frame end call of engine parts (and
// the module's game interface) that are not in the tree yet, with the names
// and arguments their parts give them and minimal stand-ins in
// pending_g-frame.cpp. Each goes when its part lands.
#pragma once
#include <cstdint>

namespace galvo {

}  // namespace galvo
