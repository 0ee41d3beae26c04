// What the sound layer calls of the other parts of the port layer: the run
// control's ending count (machine/), the disc files and disc music
// (files/), the video layer's latched scroll and video-memory store
// (video/). While a part is not in the tree, a plain stand-in of it stands in
// sound_links_seam.cpp, which that part's landing deletes.
#pragma once
#include <cstdint>

namespace morevant {

// Counted up when the ending begins; cleared by main at every full start.
extern int32_t ending_started;

// The data file's parts by disc position (the file table's row 22).
int32_t read_file_by_code_at(void* buffer, int32_t sectors, const uint8_t* position, int32_t first_sector);
extern const uint8_t kDataFilePosition[4];
// Disc music: track (below 20) as a BGM track; the pause (mode 0) and
// resume (1) of the stream, -1 and nothing once the ending has begun.
int32_t disc_music_play(int32_t mode, int32_t track);
int32_t disc_music_pause(int32_t mode);

// The latched BG1 scroll words.
uint16_t latched_bg1_h();
uint16_t latched_bg1_v();

}  // namespace morevant
