// The shared ending of characters 8 to 11: six pictures, three tile-patch
// animations and a column of captions that rise up the screen and fade one
// by one; 60 frames after the last has gone the ending moves on.
#pragma once
#include <cstdint>

namespace galvo {

// The phase-1 routine of characters 8-11 (two scenes).
void ending_scenes_shared();
void ending_pictures_spawn();
void ending_palette_rows_fill();

// The object routines (types 115, 75, 78 and 116).
void shared_picture_routine();
void shared_patch_routine();
void caption_spawner_routine();
void caption_line_routine();

// A caption record: first text entry, x, y, a byte not read, codes (the
// entry's code less 64; 32 a blank) and 0xD2.
constexpr int kCaptionsMax = 17;
// The captions of characters 8-11 (null-terminated lists: 13, 17, 15 and 10).
extern const uint8_t* const* const caption_lists[4];
// Live captions; the spawner's done byte.
extern int16_t live_captions;
extern uint8_t caption_spawner_done;
// Writes a caption record into its text entries: shown with the texture-page
// byte 28 and `attribute`, or hidden.
void ending_caption_put(uint8_t* record, bool shown, int32_t attribute);

}  // namespace galvo
