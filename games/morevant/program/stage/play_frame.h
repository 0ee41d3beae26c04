// One frame of play (game mode 4): the player's position kept, every object
// task run once, the stage's per-frame services (the camera, the scroll
// words, the shakers and offset rows, the map streaming, the palette
// animators, the tile animation, stage 1's split line; the triggers, the
// flash, the charge meter, the weapon icon, the clock, the status digits,
// the sprite lists, the rotating stage, the section end, the banded
// background's upload, the VRAM queue's mark), the frame marked complete,
// the frame wait (and the VRAM queue's), then the end of an ending segment
// whose time is up or of an attract demo on START.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kFrameStartX = 0x14BE, kFrameStartY = 0x14C1;
constexpr uint32_t kNoCameraUpdate = 0x1F9B;
constexpr uint32_t kFlashFrames = 0x0373;
constexpr uint32_t kBg3Selector = 0x032E;
constexpr uint32_t kSectionEndX = 0x02A5;
constexpr uint32_t kStageSection = 0x028F, kSecondRoundFlag = 0x0291;
constexpr uint32_t kSegmentFramesLeft = 0x1FD4, kSegmentFramesPlayed = 0x1FD6;
constexpr uint32_t kSplitCounts2[4] = {0x1EF4, 0x1EF7, 0x1EFA, 0x1EFD};
constexpr uint32_t kSplitCounts1[4] = {0x1F04, 0x1F06, 0x1F08, 0x1F0A};
// ROM bank 00.
constexpr uint32_t kFlashHdmaBits = 0xB5BC, kFlashIrqBits = 0xB5BE;
constexpr uint32_t kSectionEnds = 0xB63D;

void xr_play_frame();
// While $0373 is non-zero: one step of the flash.
void xr_flash_step();
// Stage 1: the split line's counts from the layer-2 scroll y.
void xr_stage1_split_update();
// $037A += 1 when the queue holds entries ($037B).
void xr_vram_queue_mark_pending();
// The section change when the player passes $02A5.
void xr_section_end_check();
// $02A5 from the table for the stage and section.
void xr_load_section_end();

// The last step of a frame of a demo ($1FB9 non-zero): an ending segment
// counted down (mode 11, sub-state 2 when its time is up), an attract demo
// ended on START (mode 0, sub-state 3).
void play_frame_demo_end();

// The port layer's front-menu count and menu phase word (the attract demo's
// end raises the phase by 3 and leaves to the front menu while the count is
// non-zero); the port has no front menu of its own: the count stays 0.
extern int32_t port_front_menu_count;
extern int32_t port_front_menu_phase;
// While the count is non-zero: the phase + 3 and the port's abort to its
// menu (abort_to_main, which does not return); else nothing. The attract
// demo's START and the opening's START (the abort-on-START flag) take it.
void port_front_menu_leave_if_counted();

}  // namespace morevant
