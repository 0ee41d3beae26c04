// The effect types that follow the fighters in a fight: the hit spark (32),
// the low-vitality sign (33), the fighters' puffs and stars (35), the puff
// path (53), the screen shake (54), the slow motion after a knock-out (56)
// and character 10's object (58). Each runs on `current_effect`.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

void effect_type32();
void effect_type33();
void effect_type35();
void effect_type53();
void effect_type54();
void effect_type56();
void effect_type58();

// Work areas.
struct SignWork {  // type 33
    uint8_t flag;
};
struct PuffWork {  // type 35
    int16_t anchor_x, anchor_y;  // the orbit anchor
    int16_t last_x, last_y;      // the owner's position last frame
    int16_t star;                // 0, 8 or 16: which of a stunned fighter's three stars
    uint8_t blink;               // 3, 2, 1: undrawn when it runs out
    uint8_t side;                // the owner's side
};
struct PathWork {  // type 53
    int16_t anchor_x, anchor_y;
    int32_t position;  // next point of the path
};
struct ShakeWork {  // type 54: the saved vertical positions of fg_scroll, camera and bg2_scroll
    int32_t saved_y[3];
};

// The music codes of the stages' danger music, stages 0-11.
constexpr int kDangerStages = 12;
extern const uint8_t kDangerMusic[kDangerStages];
// Vitality below which side 0 (and at or below which side 1) brings the sign's music.
constexpr int16_t kLowVitality = 48;

// Fighter puffs: the three offsets of each character (head puff, chest puff,
// star anchor) and the jitter table.
struct PuffOffset {
    int16_t dx, dy;
};
extern const PuffOffset kPuffOffsets[12][3];
extern const int8_t kPuffJitter[8];

// Screen shake: which scroll records each stage's shake moves (bit 0
// fg_scroll, bit 1 camera, bit 2 bg2_scroll) and the step.
constexpr int kShakeStages = 16;
extern const uint8_t kShakeRecords[kShakeStages];
constexpr int kShakePixels = 3;

// Slow motion: frames and period of sub-type 0 and of the others.
constexpr uint8_t kSlowmoShortFrames = 60, kSlowmoShortPeriod = 2;
constexpr uint8_t kSlowmoLongFrames = 180, kSlowmoLongPeriod = 3;

}  // namespace galvo
