#include "games/galvo/engine/pending_f-ai.h"

namespace galvo {

uint8_t round_entrance = 0;

namespace pending {
int ai_calls[32];
int ai_call_count = 0;
}  // namespace pending

namespace {
void note(int id) {
    if (pending::ai_call_count < 32) pending::ai_calls[pending::ai_call_count] = id;
    ++pending::ai_call_count;
}
uint8_t air_move_bytes[2];
}  // namespace

void char_state_dispatch() { note(15); }
void char8_palette_restore() { note(17); }
uint8_t& char7_air_move(FighterRecord& f) { return air_move_bytes[f.side & 1]; }

}  // namespace galvo
