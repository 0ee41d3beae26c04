// The roll call's pictures of tile bank 2 (our own, made in the engine): the
// caption's pieces, the backdrops and the portraits its objects draw, each
// picture of a kind of its own with its number (the caption's position, the
// backdrop's character, the portrait's index) marked in its corner, on the roll call's texture pages (its images at (384, 256)).
#pragma once
#include <cstdint>

#include "games/galvo/engine/drawers/tile_banks.h"

namespace galvo {

// The images: the caption animations' pieces (piece + 3 position), the fixed
// backdrop (sub-type 0), each character's two backdrops (sub-types 1 and 2)
// and the portraits (by the position's portrait index).
constexpr uint16_t kRollCaptionImages = 0x100;
constexpr uint16_t kRollFixedBackdrop = 0x130;
constexpr uint16_t kRollBackdropImages = 0x140;  // + 2 character + sub-type - 1
constexpr uint16_t kRollPortraitImages = 0x160;  // + portrait index
constexpr int kRollBankImages = 0x170;

const TileBank& roll_bank();
// Puts it in as tile bank 2 (where the roll call's objects draw from),
// whatever bank the stage left there, and uploads its pages.
void roll_bank_install();
// Gives tile bank 2 back to the stages (their props' bank takes it at the
// next stage) when the roll call's bank is in it.
void roll_bank_release();

}  // namespace galvo
