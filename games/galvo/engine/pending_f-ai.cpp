#include "games/galvo/engine/pending_f-ai.h"

namespace galvo {

uint8_t round_entrance = 0;
int16_t camera_scroll_x = 0;

namespace pending {
int ai_calls[32];
int ai_call_count = 0;
}  // namespace pending

namespace {
void note(int id) {
    if (pending::ai_call_count < 32) pending::ai_calls[pending::ai_call_count] = id;
    ++pending::ai_call_count;
}
}  // namespace

void char_state_dispatch() { note(15); }
void char8_palette_restore() { note(17); }

}  // namespace galvo
