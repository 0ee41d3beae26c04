/*
 * Each routine here returns at once and leaves the registers as they were.
 */
#include "games/tallowmere/program/records/pending_tm-video.h"

namespace tallowmere {

void char2x2_put() {}
void tile2x2_put() {}
void block3x4_put() {}
void words_draw() {}
void words2x2_draw() {}
void scroll2_map_block_put() {}

}  // namespace tallowmere
