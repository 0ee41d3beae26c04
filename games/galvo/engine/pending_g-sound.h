// What the game sounds call of engine parts that are not in the tree yet,
// each with a minimal stand-in in pending_g-sound.cpp that goes when its
// owner lands.
#pragma once
#include <cstdint>

namespace galvo {

// Game modes: the play kind (3 training) and its sub-kind.
extern uint8_t play_kind;
extern uint8_t play_sub_kind;

}  // namespace galvo
