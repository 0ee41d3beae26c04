// Plain stand-ins until the routines' own file lands: each notes its name in
// the seam log.
#include "games/morevant/program/events/scroll_triggers.h"

#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_palette_triggers_init() { seam_note("xr_palette_triggers_init"); }
void xr_palette_triggers_step() { seam_note("xr_palette_triggers_step"); }
void xr_scroll_events_init() { seam_note("xr_scroll_events_init"); }
void xr_scroll_events_step() { seam_note("xr_scroll_events_step"); }
void xr_palette_anim_start() { seam_note("xr_palette_anim_start"); }

}  // namespace morevant
