#include "games/galvo/engine/pending_f-ai.h"

namespace galvo {

uint8_t round_entrance = 0;

namespace pending {
int ai_calls[32];
int ai_call_count = 0;
}  // namespace pending

}  // namespace galvo
