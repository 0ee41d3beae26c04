// Stand-ins for what pending_m2-players.h declares, until their owners'
// definitions take their place.
#include "games/mira2/pending_m2-players.h"

namespace mira2 {

ChainStep demo_end() { return {nullptr}; }

int32_t pad_layer_ready() { return 1; }
void stick_enable_hold(int32_t) {}
void pad_request_stub(int32_t, int32_t) {}

}  // namespace mira2
