// Minimal stand-ins for what pending_v-flow.h declares.
#include "games/galvo/engine/pending_v-flow.h"

#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace galvo {


namespace pending {
int totals_counted = 0, scores_noted = 0;
void flow_reset() { totals_counted = scores_noted = 0; }
}  // namespace pending

void recorder_count_total() {
    ++pending::totals_counted;
    PlayRecorderRef recorder;
    // At the cap the saved counter stays put, while totals_counted above still rises with each
    // call.
    if (recorder->stats.wirelessCount < kRecorderCountCap) ++recorder->stats.wirelessCount;
}

void recorder_note_score(int32_t player) {
    ++pending::scores_noted;
    SystemDataRef data;
    // The call is counted before this test, so scores_noted rises in play mode 3 although no score
    // reaches the recorder.
    if (data->playMode == 3) return;
    PlayRecorderRef recorder;
    recorder->NoteScore(player);
}

}  // namespace galvo
