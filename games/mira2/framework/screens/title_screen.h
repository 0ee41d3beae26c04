// The attract sequence's own screens, task bodies of the root task that run
// to their end and return: the title (the logo lit up, the press-start prompt
// blinking; 662 frames) and the high-score screen (the ten best in big
// characters; 539 frames after its heading). START on the title is the START
// watcher's, which starts a game while title_active is 1.
#pragma once
#include <cstdint>

namespace mira2 {

void title_screen();
// The title's line offsets and its backdrop cells in the three text planes.
void title_backdrop_draw();
// Scroll plane B's offset for the title (flag 1) or elsewhere (0), and the
// title emblem's cells in map B.
void backdrop_offsets_reset(int32_t title);

void high_score_screen();
// The ten rows of the high-score table, one every 18 frames (also the end
// of play's).
void high_score_table_draw();

}  // namespace mira2
