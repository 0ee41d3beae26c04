// What the heavy tank boss and the missile battery take from the stage 3
// boss's family, which is being written beside them: the gauge pictures the
// stage bosses share. A stand-in until that family lands.
#pragma once
#include <cstdint>

namespace mira2 {

// The stage bosses' gauge pictures, full to empty: each step the first of a
// pair of 16-bit text items (boss_gauge_step prints the pair).
constexpr int kStageGaugePictures = 5;
extern const uint16_t* const stage_gauge_texts[kStageGaugePictures];

}  // namespace mira2
