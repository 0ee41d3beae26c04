// The pads, the two actions and the demo input: once a frame the system-task
// scheduler calls xr_read_input, which turns the joypad images into held and
// newly pressed button bytes and maps them onto shot and jump through the two
// action masks; in demo playback the first pad comes from a recorded stream
// of (pad-1 high byte, frames) pairs in ROM, played with fixed masks. A
// scripted segment of the ending starts its stream and its stage here.
#pragma once
#include <cstdint>

namespace morevant {

// Held buttons $02B7-$02BA (images of $4218-$421B), newly pressed $02BB-$02BE.
constexpr uint32_t kHeldButtons = 0x02B7, kNewButtons = 0x02BB;
// The masks (words): shot $027D, jump $027F; the action bytes shot held,
// jump held, shot pressed, jump pressed.
constexpr uint32_t kShotMask = 0x027D, kJumpMask = 0x027F;
constexpr uint32_t kShotHeld = 0x02BF, kJumpHeld = 0x02C0, kShotPressed = 0x02C1, kJumpPressed = 0x02C2;
// The demo cells: mode (2 = playback), the stream index word (its high byte
// the stream), the current pair's buttons and frames left, the segment.
constexpr uint32_t kDemoModeCell = 0x1FB9, kDemoIndex = 0x1FC3, kDemoStream = 0x1FC4;
constexpr uint32_t kDemoButtons = 0x1FC5, kDemoFramesLeft = 0x1FC6, kSegmentCell = 0x1FC7;
constexpr uint8_t kDemoPlaybackMode = 2;
// The streams: 256 bytes each from $0B:F100; the bank holds fifteen.
constexpr uint8_t kDemoStreamBank = 0x0B;
constexpr uint32_t kDemoStreams = 0xF100;
constexpr uint32_t kDemoStreamCount = 15;
// The scripted segments: (stage, section, u16 frames) from $00:B4FE.
constexpr uint32_t kSegmentTable = 0xB4FE;
constexpr uint32_t kSegmentCount = 12;

// Host flags beside the charge meter's state: non-zero while the input
// service plays a demo, and while the demo's masks are in force.
extern uint32_t demo_playback_flag;
extern uint32_t demo_mask_override_flag;

void xr_read_input();
void xr_read_pads();
void xr_map_actions();
void xr_demo_input();
void xr_new_game_segment();

}  // namespace morevant
