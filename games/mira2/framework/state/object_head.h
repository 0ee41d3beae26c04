// ObjectHead: the leading fields of objects and player records.
#pragma once
#include <cstdint>

namespace mira2 {

// The fields that every game object and every player record begins with:
// the helpers that take "an object" read only these.
struct ObjectHead {
    uint8_t state;        // 0 free, 128 active, other non-zero values the object's own
    uint8_t saved_state;  // the state while a search leaves the object out
    int16_t param;        // the spawn parameter
    int32_t x;            // screen position, 16.16; whole pixels in the upper 16 bits
    int32_t y;            // y grows downward
};
static_assert(sizeof(ObjectHead) == 12);

}  // namespace mira2
