// GALVO's score addition: milestones 5 above 499999 and 4 above 99999.
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/pending_f-score.h"
#include "games/galvo/engine/scores/scores.h"

namespace galvo {

int32_t score_add(int32_t index, int32_t side) {
    if (attract_flag || (side != 0 && side != 1)) return 0;
    FighterRecord& f = fighters[side];
    if (!f.pad_driven && !f.joined) return 0;
    if (index < 0 || index >= kScorePointCount) return 0;
    f.score = score_capped(f.score, score_table[index]);
    if (f.score > 499999) {
        score_event_hook(5, 1);
    } else if (f.score > 99999) {
        score_event_hook(4, 1);
    }
    return score_draw(side);
}

}  // namespace galvo
