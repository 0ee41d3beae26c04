// The background scroll register words: the composition of the display's
// scroll words from the layers' scroll positions, its second entry, and the
// limit tests of the two auxiliary scroll planes. Their file lands with the
// scrolling subject; scroll_words_seam.cpp holds checked stand-ins until
// then (the limit tests as they read).
#pragma once

namespace morevant {

void xr_compose_bg_scroll();
// The second entry (the stage-intro screen's and the scenery programs').
void xr_compose_bg_scroll_entry();
// X = an offset row's offset: the row record's first word ($1A94 + X)
// cleared unless word $19A9 >= $FFE0 (a32), when $19A9 = 0 (a0), unless
// $19B1 >= $FFF0 (b16), when $19B1 = 0 (b0).
void xr_scroll_limit_test_a32();
void xr_scroll_limit_test_a0();
void xr_scroll_limit_test_b16();
void xr_scroll_limit_test_b0();

}  // namespace morevant
