// The camera: once a frame it sets the three layers' scroll positions in one
// of three modes ($19EC: 0 follow the player inside a dead-zone window, 2
// scroll right on its own pushing the player along, 4 creep back left; bit 7
// stops it). The follow mode keeps a left limit that only moves forward (256
// pixels behind the furthest point reached, unless the stage's flag $1A7F
// holds it) and the map's right and lower limits ($19E6, $19E8).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kCameraMode = 0x19EC;      // 0 follow, 2 auto-scroll, 4 creep back; bit 7 stopped
constexpr uint32_t kCameraMoved = 0x19ED;     // word: 1 when the follow moved within its limits
constexpr uint32_t kVerticalFrozen = 0x19EB;
constexpr uint32_t kFurthestX = 0x1A7B;
constexpr uint32_t kLeftLimit = 0x1A7D;
constexpr uint32_t kLeftLimitHeld = 0x1A7F;
constexpr uint32_t kCameraPaused = 0x1F95;
constexpr uint32_t kCameraBaseY = 0x1EDB, kCameraHalfY = 0x1EE1;
constexpr uint32_t kLayerOffsetsY[3] = {0x1EAB, 0x1EAE, 0x1EB1};
constexpr uint32_t kWindowH = 0x1EE8, kWindowV = 0x1EEE;  // centre, half-width, width
constexpr uint32_t kTargetX = 0x045B, kTargetY = 0x045E;
constexpr uint32_t kScroll1X = 0x15DD, kScroll1Y = 0x15E1, kScroll2X = 0x1733, kScroll2Y = 0x1737;
constexpr uint32_t kScroll3X = 0x1889, kScroll3Y = 0x188D;
// ROM bank 00.
constexpr uint32_t kLeftLimitFlags = 0xB8FE;  // + stage
constexpr uint32_t kWindows = 0xB7D5;         // + stage x 4: h centre, h half, v centre, v half
constexpr uint16_t kAutoScrollEnd = 0x1500, kCreepTargetLeast = 0x1490;

// Stage start: $1A7F and the two windows.
void xr_camera_window_init();
// Once a frame: the mode's routine, unless $1F95 is set or bit 7 of $19EC.
void xr_camera_update();
void xr_camera_update_far();
void xr_camera_follow();
void xr_camera_autoscroll();
void xr_camera_creep_back();

// The port layer's stage-6 scene phase (0, 1, 2): while it is 1 in stage 6
// the follow drops its left limit by 256 a frame.
extern int32_t port_scene_phase;

}  // namespace morevant
