// Stand-ins for the scroll register words until their file lands: the
// composition notes its name in the seam log; the limit tests do what they
// read.
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/scroll/scroll_words.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

namespace {

void clear_row_unless(bool keep) {
    if (!keep) cells::set_w(0x1A94 + *reg_x.w, 0);
}

}  // namespace

void xr_compose_bg_scroll() { seam_note("xr_compose_bg_scroll"); }
void xr_compose_bg_scroll_entry() { xr_compose_bg_scroll(); }
void xr_scroll_limit_test_a32() { clear_row_unless(cells::w(0x19A9) >= 0xFFE0); }
void xr_scroll_limit_test_a0() { clear_row_unless(cells::w(0x19A9) != 0); }
void xr_scroll_limit_test_b16() { clear_row_unless(cells::w(0x19B1) >= 0xFFF0); }
void xr_scroll_limit_test_b0() { clear_row_unless(cells::w(0x19B1) != 0); }

}  // namespace morevant
