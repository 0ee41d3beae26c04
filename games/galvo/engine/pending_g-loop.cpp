// Minimal stand-ins for what pending_g-loop.h declares: each notes its call.
#include "games/galvo/engine/pending_g-loop.h"


namespace galvo {

namespace pending {
std::vector<std::string> loop_calls;
uint16_t shared_seed = 0;
}  // namespace pending

void pending::loop_note(const char* call) {
    if (loop_calls.size() < kLoopNotes) loop_calls.emplace_back(call);
}

namespace {
void note(const char* call) { pending::loop_note(call); }
}  // namespace

void card_init() { note("card_init"); }



void side_match_stats_clear() { note("side_match_stats_clear"); }

void ending_text_stop() { note("ending_text_stop"); }


void net_link_frame() { note("net_link_frame"); }
int32_t net_game_frame() {
    note("net_game_frame");
    return 0;
}
int32_t net_result_word = 0;
int32_t net_result_companion = 0;
uint16_t net_shared_seed() { return pending::shared_seed; }
void net_exchange_hold() { note("net_exchange_hold"); }
void net_exchange_release() { note("net_exchange_release"); }

}  // namespace galvo
