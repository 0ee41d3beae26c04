// The port's per-stage set-up that the stage set-up and the area clear run
// before the game's stage start-up, and its five extra images.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant {

// For stage $7E:028D (0-9): frame swapping off, the stage's sound bank (our
// table: stages 0-7 banks 2-9, stages 8 and 9 bank 9), data part 2 (on the
// mode-7 stages 3 and 4 data part 17, their plane's metatile source), and the
// stage's background characters: our built-in tile block at VRAM word 0x2000
// (BG1's and BG2's characters).
void port_stage_setup();

// The five extra images, in their fixed order: TIM images of our own (4-bit,
// 16 x 8 texels each, side by side at (768 + 4 i, 448) of video memory, their
// CLUTs at (768 + 16 i, 511)), where no other picture of the module lies.
constexpr int kExtraImages = 5;
const std::vector<uint8_t>& port_extra_image(int i);
// Each of the five through the TIM upload.
void load_extra_images();

}  // namespace morevant
