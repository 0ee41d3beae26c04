// GALVO's forms of two drawing rules of the battle frame, under the engine's
// names: every object of a class-8 layer takes its layer's ordering slot, and
// the fighter image codes 0x805A and 0x805B draw the fighter's own cells in
// palette 9.
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/drawers/fighter_draw.h"

namespace galvo {

namespace {
constexpr uint16_t kPaletteNineFirst = 0x805A;
}  // namespace

uint8_t layer_object_slot(const EffectObject*, uint8_t slot) { return slot; }

FighterImage fighter_image(uint16_t image, int32_t side) { return fighter_image_with(image, side, kPaletteNineFirst); }

}  // namespace galvo
