/*
 * Holds identical punch and kick boxes, each 48 wide and 32 high.
 */
#include "games/galvo/engine/throws/char0_throw_boxes.h"

namespace galvo {

const int8_t char0_throw_boxes[2][4] = {{-24, 53, 24, 16}, {-24, 53, 24, 16}};

}  // namespace galvo
