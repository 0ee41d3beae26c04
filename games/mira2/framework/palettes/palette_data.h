// The game's palette images and cycle sets (constant data of our own): per
// stage the images of banks 0, 2 and 3, the standard and ending images, the
// fixed text image of bank 1, the opening's cycle set and a cycle set per
// stage (stages 5 and 6 share one).
#pragma once
#include <cstdint>

#include "games/mira2/framework/palettes/palettes.h"

namespace mira2 {

constexpr int kStages = 7;

// 21 images: 0-6 bank 0 of stages 0-6, 7-13 bank 2, 14-20 bank 3.
extern const uint16_t* const stage_palette_table[21];
extern const uint16_t* const standard_palette_images[3];  // banks 0, 2, 3
extern const uint16_t* const ending_palette_images[3];
extern const uint16_t* const bank1_fixed_image;

extern const CycleSet opening_cycle_set;
extern const CycleSet* const stage_cycle_sets[kStages];

}  // namespace mira2
