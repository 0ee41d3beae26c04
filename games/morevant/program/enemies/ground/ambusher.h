// The ambusher (type 0x6B) and its shot (type 0x6C). Hidden until the player
// comes into its box, it rises with two sounds, jumps, lands, hops four
// times, fires one aimed shot when on screen and rests, again and again (each
// cycle outside stage 1 waiting for its band of the view first). It can be
// hurt only from its landing to its shot; otherwise what hits it is
// destroyed. The shot flies straight at where the player was.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kAmbusherType = 0x6B, kAmbusherShotType = 0x6C;
// ROM bank 00 tables.
constexpr uint32_t kAmbusherGraphics = 0xED4A, kAmbusherShotGraphics = 0xED4C, kAmbusherEventRows = 0xCEC7;
constexpr uint16_t kAmbusherProbeList = 0xCEC3 ^ 0x8000;

[[noreturn]] void xr_obj_ambusher_start();
[[noreturn]] void xr_obj_ambusher_wait_near();
[[noreturn]] void xr_obj_ambusher_cycle();
// One frame of a jump: Z set while rising, else the map probe's Z (clear:
// landed).
void xr_obj_hop_fall_step();
void xr_obj_set_stage_anim_index();
void xr_obj_ambusher_hook();
[[noreturn]] void xr_obj_ambusher_shot_start();
[[noreturn]] void xr_obj_ambusher_shot_fly();
void xr_obj_ambusher_shot_hook();

}  // namespace morevant
