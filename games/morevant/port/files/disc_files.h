// The earlier console edition's disc services, carried out with the module's
// own means: data files named by their disc position (the 38 rows of
// disc_file_table; only row 22, the game's data file, has a file here), disc
// music as the shell's music, and the disc audio mix as the music volume.
// Every request completes before it returns.
//
// A row with a path names a file the game needs: a file that cannot be
// opened, or is shorter than the sectors asked for, stops the run with a
// message naming it, rather than report success with nothing read and leave
// the game running on data it never got. A row
// without a path reads nothing and answers the request number, as the title
// and card screens expect.
#pragma once
#include <cstdint>

namespace morevant {

constexpr int kDiscFileRows = 38;
constexpr int kDataFileRow = 22;
extern const char kDataFilePath[];

struct DiscFileRow {
    uint8_t position[4];  // minute, second, sector in BCD, then 0
    const char* path;     // null: no file in this system
};
extern const DiscFileRow disc_file_table[kDiscFileRows];

// The ending-music flag: set when the port layer starts the ending, cleared
// by main at every full start. disc_music_pause does nothing while it is set.
extern int32_t ending_music_flag;

// Reads `sectors` x 2048 bytes of the file at `position` from sector `first`
// on into the buffer. -1 (nothing read) for a count of 0 or less; else the
// request number 0, also for a null position or one no row matches (nothing
// read). Into EmuMemory the read stops at the end of the buffer's region.
int32_t read_file_by_code_at(void* buffer, int32_t sectors, const void* position, int32_t first);
// As read_file_by_code_at, reading at most `capacity` bytes.
int32_t read_file_by_code_into(void* buffer, uint32_t capacity, int32_t sectors, const void* position,
                               int32_t first);
// The row a position names (by value), or -1.
int disc_file_row_of(const void* position);
// 0: no disc request is ever outstanding.
int32_t disc_request_busy(int32_t request);
// Plays disc audio track `track` (low byte) as music track `track`; 20 and up
// are ignored. Returns 0.
int32_t disc_music_play(int32_t mode, int32_t track);
// Mode 0 pauses the music, 1 resumes it; -1 and nothing while the ending
// music plays, else 0.
int32_t disc_music_pause(int32_t mode);
// Stores the mix record, hands it to the platform layer and sets the music
// volume to the left-to-left byte. Returns 0.
int32_t disc_audio_mix(int32_t left_left, int32_t left_right, int32_t right_right, int32_t right_left);
// The last mix record given.
const uint8_t* disc_audio_mix_record();

}  // namespace morevant
