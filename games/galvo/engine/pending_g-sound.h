// What the game sounds call of engine parts that are not in the tree yet,
// each with a minimal stand-in in pending_g-sound.cpp that goes when its
// owner lands.
#pragma once
#include <cstdint>

namespace galvo {

// Asset loaders: the load of a whole file by its development name into a
// destination of `capacity` bytes: the bytes read, or -1 when the file is not
// there or does not fit.
int32_t engine_file_load(const char* name, uint8_t* destination, int32_t capacity);

// Game modes: the play kind (3 training) and its sub-kind.
extern uint8_t play_kind;
extern uint8_t play_sub_kind;

}  // namespace galvo
