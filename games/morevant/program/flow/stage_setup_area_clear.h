// Game modes 3 and 7: the stage set-up that follows the stage-name screen
// (and starts a demo or a scripted segment) and the area clear, which fades
// the picture out through the mosaic, takes the next stage, asks the shell
// for a checkpoint save, records the progress, builds the next area and
// fades it in; both enter the area through xr_area_enter and end in play.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kAreaClears = 0x0277, kNextStage = 0x1F9D, kFrameComplete = 0x0379;
constexpr uint32_t kNoSettleCell = 0x53;  // low page: BG mode - 1
constexpr int kSettlingFrames = 31;
constexpr uint8_t kAreaClearSound = 0x6C;
constexpr int kAreaClearWait = 63;

// The two video rectangles the area clear keeps in the image buffers:
// (256, 256, 256, 128) into EmuMemory + 0x180000, (768, 0, 256, 384) into
// EmuMemory + 0x150000.
void area_clear_snapshots();

void xr_area_enter();
void xr_stage_setup_mode();  // mode 3
void xr_area_clear_mode();   // mode 7

}  // namespace morevant
