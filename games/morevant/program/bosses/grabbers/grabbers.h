// What the background-layer boss lets out: its two grabbers (type 0xC2,
// parameters 0 and 2) that wait for their script's end, sweep a path of
// sixteen segments, catch the player in their grab box and carry him, one at
// a time ($1EBF holds the id of the grabber that holds him), and its shots
// (type 0xC3): a spread shot (parameter 0) flying along its direction until
// it leaves the screen (out of view before its script's mark, it ends as
// well), or the spread's muzzle flash (parameter non-zero), 30 frames.
//
// Grabber fields: +0x27 its id (parameter + 1), +0x13 the path position (a
// byte offset, 0-0x20), +0x3B the frames left in the segment, +0x2D/+0x2F
// the grab box's half width and width (words), +0x28 holding, +0x31/+0x33
// the player's offset from the grabber (words).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kGrabberType = 0xC2, kLayerBossShotType = 0xC3;
constexpr uint32_t kGrabberHolding = 0x1EBF;  // 0 none, else the holding grabber's id
constexpr uint32_t kPlayerOnPlatform = 0x14C3, kPlayerTouchOffset = 0x14D8;
// ROM bank 00: the path's (frames, turn) pairs by +0x13; the shots' mirror
// flags by direction; their script tables' (low, high) pairs by 2 x direction.
constexpr uint32_t kGrabberPath = 0xD6C6, kShotMirrors = 0xD531, kShotScripts = 0xD511;

[[noreturn]] void xr_obj_grabber_main();
void xr_obj_grabber_carry();
[[noreturn]] void xr_obj_grabber_death();
// The grab test of the current grabber.
void xr_obj_grabber_try_grab();
[[noreturn]] void xr_obj_walker_shot_main();
void xr_obj_walker_shot_hook();

}  // namespace morevant
