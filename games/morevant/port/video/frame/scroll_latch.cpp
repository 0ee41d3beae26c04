// The per-frame latch of the game's scroll words into BgScrollState.
#include "games/morevant/port/video/frame/scene_setup.h"

#include "games/morevant/port/video/video_state.h"

namespace morevant {

void latch_bg_scroll() {
    BgScrollState& s = video.scroll;
    if (wram7e_byte(0x032D) == 0) s.bg1_h = wram7e_word(0x19BD);
    s.bg1_v = wram7e_word(0x19C1);
    s.bg2_h = wram7e_word(0x19C5);
    s.bg2_v = wram7e_word(0x19C9);
    const bool stage_words = in_stage() && !video.bg3_scroll_override;
    s.bg3_h = wram7e_word(stage_words ? 0x1889 : 0x19CD);
    s.bg3_v = wram7e_word(stage_words ? 0x188D : 0x19D1);
}

}  // namespace morevant
