// What the sound layer calls of the other parts of the port layer that are
// not in the tree yet: the video layer's latched BG1 scroll. While it is not,
// sound_links_seam.cpp stands in for it; the video layer's landing deletes
// both.
#pragma once
#include <cstdint>

namespace morevant {

// The latched BG1 scroll words.
uint16_t latched_bg1_h();
uint16_t latched_bg1_v();

}  // namespace morevant
