// The stage bosses' damage gauge pictures: five pictures from full to empty,
// each a pair of 16-bit text items, the bar's two columns of 25 cells. A
// boss prints a picture as the gauge steps (the item and the one after it,
// as boss_gauge_step does) and erases the pair it printed last.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int kStageGaugePictures = 5;
constexpr int kStageGaugeCells = 25;

// The first item of each picture's pair, full first.
extern const uint16_t* const stage_gauge_texts[kStageGaugePictures];

// Print or erase picture `picture` (0-4); any other number does nothing.
void stage_gauge_print(int picture);
void stage_gauge_erase(int picture);

}  // namespace mira2
