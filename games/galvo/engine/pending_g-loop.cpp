// Minimal stand-ins for what pending_g-loop.h declares: each notes its call.
#include "games/galvo/engine/pending_g-loop.h"


namespace galvo {

namespace pending {
std::vector<std::string> loop_calls;
}  // namespace pending

void pending::loop_note(const char* call) {
    if (loop_calls.size() < kLoopNotes) loop_calls.emplace_back(call);
}

namespace {
void note(const char* call) { pending::loop_note(call); }
}  // namespace




void side_match_stats_clear() { note("side_match_stats_clear"); }




}  // namespace galvo
