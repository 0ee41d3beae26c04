// Minimal stand-ins for what pending_g-boot.h declares.
#include "games/galvo/engine/pending_g-boot.h"

namespace galvo {

namespace pending {
void reset() {}
}  // namespace pending

int16_t game_type = 0;

}  // namespace galvo
