// Scroll-position triggers: the stage's palette triggers and scroll events,
// which change palettes, start palette animators and queue graphics loads as
// the stage scrolls. Their file lands with the events subject;
// scroll_triggers_seam.cpp holds plain stand-ins until then.
#pragma once

namespace morevant {

void xr_palette_triggers_init();
void xr_palette_triggers_step();
void xr_scroll_events_init();
void xr_scroll_events_step();
// A = animation, X = animator: a palette animator started.
void xr_palette_anim_start();

}  // namespace morevant
