// The background tile animator, list-F type 0: an invisible object that
// writes the frames of a tile script into a rectangle of a scroll layer's
// tile map every few frames (flowing water, flames), loops or ends as the
// script says, and removes itself once the camera has passed a given X.
#pragma once
#include <cstdint>

namespace tallowmere {

namespace tiles {
constexpr uint32_t loop = 32;     // long: the script's first frame
constexpr uint32_t next = 36;     // long: the next frame to write
constexpr uint32_t entries = 40;  // byte: entries per line - 1
constexpr uint32_t lines = 41;    // byte: lines - 1
constexpr uint32_t delay = 42;    // word: frames between two writes
constexpr uint32_t left = 44;     // word: frames to the next write
constexpr uint32_t step = 46;     // word: bytes from one entry to the next (64: scroll layer 2)
constexpr uint32_t map = 48;      // long: the first map entry written
constexpr uint32_t limit = 52;    // word: camera X beyond which the object goes
constexpr uint16_t kRepeat = 0xFFFE, kEnd = 0xFFFD, kKeep = 0xFFFF;
constexpr uint16_t kLayer2Base = 0x4800, kLayer3Base = 0x1B00;
}  // namespace tiles

// The type handler (A0 = the slot; +54 the script number). A script number
// with no script frees the object; a map entry outside the two scroll
// layers' maps is left unwritten.
void obj_type_f0();

}  // namespace tallowmere
