// The palette flash objects of list F: the streak flash (type 12), its
// afterimages (type 84), the glow (type 164) and the pulse (type 168). Each
// writes whole 16-colour palettes of the palette memory from a palette
// sequence, one palette every few frames, while it is drawn in the palette
// it animates. The attract sequence's opening waits on the byte A5+0x2096,
// which the streak flash clears when it flashes, the glow of parameter 0 at
// its sequence's end and the pulse at its pulse's end.
#pragma once
#include <cstdint>

namespace tallowmere {

namespace flash {
constexpr uint32_t parent = 96;         // long: the afterimage's streak flash
constexpr uint32_t counter = 106;       // byte: flight frames, or fade step
constexpr uint32_t step_timer = 107;    // byte: frames to the next palette step
constexpr uint32_t own_sequence = 108;  // long: position in the object's own sequence
constexpr uint32_t background = 112;    // long: position in the background or cycle sequence
constexpr uint16_t kWaitByte = 0x2096;
constexpr int kStreakPalette = 15, kGlowPalette = 16, kPulsePalette = 17, kBackgroundPalette = 84;
constexpr int kAfterimageFirst = 5, kAfterimageEnd = 11;
constexpr int kStreakFrames = 18;
constexpr uint16_t kFlashSound = 24;
}  // namespace flash

// The host address of palette n (0-127) of the palette memory.
uint32_t palette_address(int n);

// Type handlers (A0 = the slot).
void obj_type_f12();
void obj_type_f84();
void obj_type_f164();
void obj_type_f168();
// A0 = the streak flash: on frames where A5+0x8116 is even, a list-F slot of
// type 84 whose +96 is the flash (nothing when list F is full).
void spawn_f_type84();

}  // namespace tallowmere
