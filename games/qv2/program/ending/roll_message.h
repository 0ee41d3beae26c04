// The first edition's message block of the staff roll (the "$" command of
// the credits' fights): 16 cells where GALVO's has 37.
#pragma once
#include <cstdint>

#include "games/galvo/engine/battle/ending/ending.h"

namespace galvo {

constexpr int kQv2RollMessageCells = 16;
extern const uint8_t qv2_roll_message[kQv2RollMessageCells];

}  // namespace galvo
