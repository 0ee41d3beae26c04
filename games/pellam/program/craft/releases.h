// Item release requests: two 8-byte requests (`release_a` for item slot 0,
// `release_b` for slot 1) draw an item container into the tile column about
// to scroll into view, one pair of cells per new column, and half-way through
// launch the item of their slot at the container's height. They advance only
// while the view scrolls.
#pragma once
#include <cstdint>

namespace pellam {

// Release request fields.
namespace release {
constexpr int kActive = 0;  // 0 free
constexpr int kStep = 1;    // 0..5
constexpr int kHeight = 4;  // pixels
constexpr int kRow = 5;     // height / 8, set by step 0
}  // namespace release

// The container: a code pair per step, colour 0x42 for every cell.
extern const uint8_t kContainerPattern[16];

// Nothing while the scroll is held; else request A with item slot 0, then
// request B with item slot 1.
void tr_releases_frame();
// The request in x: nothing when free, else its step.
void tr_release_update();

}  // namespace pellam
