// The battle effects' animations in the linked format. The frame flags carry
// the frames' codes: for the hit sparks the palette-override byte (1 side
// colour, 0 plain colours), for the puffs a nonzero byte on the frame that ends
// them; a negative word marks the closing frame of a spark.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"

namespace galvo {

constexpr int kSparkKinds = 6;
constexpr int16_t kFrameEnd = int16_t(0x8000);

// Hit sparks, sub-types 0-5 (a larger one gives sub-type 0's).
const AnimFrameLinked* spark_anim(uint8_t subtype);
// The low-vitality sign: two images, 4 and 7 frames, looping.
const AnimFrameLinked* vitality_sign_anim();
// The attached puffs: four, by sub-type (0 head, 1 chest) and variant (0, other).
const AnimFrameLinked* attached_puff_anim(uint8_t subtype, int8_t variant);
// The orbiting star, seen from behind or from the front, looping.
const AnimFrameLinked* star_anim(bool back);
// The one-shot puffs of sub-types 3 and 4.
const AnimFrameLinked* oneshot_puff_anim(uint8_t subtype);
// The single image of a puff-path code (1-5), stage 1's set or the common one.
const AnimFrameLinked* puff_image_anim(uint8_t code, bool stage1);

}  // namespace galvo
