// The animations of the screen and stage objects (our own data): runs of
// linked frames of consecutive images in the stage sprite banks, made once
// and kept.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"

namespace galvo {

// `frames` frames of `duration` ticks on images first, first + 1, ...; the
// last loops back to the first when `loop`, else stays. The same arguments
// give the same frames. Past the kept room it gives a one-frame still of
// `first`.
const AnimFrameLinked* screen_anim(uint16_t first, int frames, uint16_t duration, bool loop);

// Image numbers of the objects (in their sprite banks).
constexpr uint16_t kCountImages = 0x900;      // continue number n: + 4 n
constexpr uint16_t kPortraitImages = 0x940;   // + 16 character + pose
constexpr uint16_t kPictureImages = 0xA00;    // flow-screen pictures: + 16 table entry
constexpr uint16_t kPieceImages = 0xB00;      // debris, pieces, puffs: + 16 kind + frame
constexpr uint16_t kBreakableImages = 0xC00;  // + 16 kind + state
constexpr uint16_t kEndingImages = 0xE00;     // the ending: pictures + sub-type, companions + 4 + picture
constexpr uint16_t kTitleImages = 0x400;      // the title: + 16 (8 type group + piece) + frame

}  // namespace galvo
