// Game mode 2, the stage-name screen: two texts on a screen of its own,
// brought in through the mosaic over 45 frames, shown until a button or
// 256 + 60 frames, dissolved through the mosaic again, then the frame image
// cleared and two video-memory areas kept for the port's mosaic passes; the
// mode then goes on to the stage set-up.
//
// The two kept areas go into EmuMemory regions of their own, apart from the
// loaders' stage bank bodies at 0x150000 (which the areas' first places
// would overlap): the (768, 0, 256 x 384) area at kStageNameBackingAt, the
// (256, 256, 256 x 128) area at kStageNameScratchAt.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kStageNameBackingAt = 0x200000, kStageNameBackingBytes = 256 * 384 * 2;
constexpr uint32_t kStageNameScratchAt = 0x230000, kStageNameScratchBytes = 256 * 128 * 2;
constexpr uint32_t kStageNameColours = 0xF400;  // ROM bank 09: 256 bytes
constexpr uint8_t kStageNameColourBank = 0x09;
constexpr uint8_t kStageNameMusic = 18;
constexpr uint8_t kStageNameListStage = 11;
constexpr uint32_t kStageNameCountdown = 0x00E5;

void xr_logo_screen_entry();
void xr_logo_screen();
void xr_logo_screen_setup();

}  // namespace morevant
