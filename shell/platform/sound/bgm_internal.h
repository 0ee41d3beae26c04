// The music state shared by the main thread's side (bgm.cpp) and the music
// thread (bgm_thread.cpp). Every flag is one aligned word; the main thread
// writes the request fields before it changes `playing` or `request_pending`,
// and one console thread runs at a time, so no lock guards them.
#pragma once
#include <cstdint>

#include "shell/platform/sound/game_sound_tables.h"

constexpr int kBgmPathSize = 128;
constexpr int32_t kBgmRingSize = 32768;        // first read, prefetch, decoder ring
// The decoder's ring is all of the stream buffer that is ever used, so no
// more is reserved.
constexpr int32_t kBgmStreamBufferSize = kBgmRingSize;
constexpr int32_t kBgmRefillCap = 0x20000;
constexpr int kBgmPcmFrames = 8192;
constexpr int kBgmOutputThreshold = 2048;
constexpr int kBgmCompactAt = 6144;
constexpr int kBgmChannel = 1;

enum BgmReadState : int32_t { kBgmReadIdle = 0, kBgmReadRunning = 1, kBgmReadDone = -1 };

struct BgmState {
    // Request (written by the main thread).
    int32_t request_track;
    int32_t request_next;
    const BgmTrack* request_table;
    int32_t request_table_count;
    char request_path[kBgmPathSize];
    int32_t repeat;

    // Flags.
    int32_t pause;
    int32_t hold;
    int32_t hold_count;
    int32_t request_pending;
    int32_t playing;
    int32_t thread_running;
    int32_t thread_ended;
    int32_t thread_id;

    // The chain being played (music thread).
    int32_t current;
    int32_t next;
    int32_t last;
    int32_t thread_track;
    const BgmTrack* table;
    int32_t table_count;
    char path[kBgmPathSize];

    // Volume (main thread).
    int32_t stored_volume;
    float output_volume;
    float scale;
    float fade_frames;
    float fade_step;
    float fade_level;
    float fade_target;

    // Stream (music thread).
    int32_t reader_slot;
    int64_t stream_position;
    int32_t read_state;
    int32_t read_is_prefetch;  // the running read fills the prefetch buffer
    int64_t read_result;
    int32_t decoder_id;
    int32_t end_flag;
    int32_t remain;
    int32_t prefetch;
    int32_t prefetched;
    int32_t pcm_write;
    int32_t pcm_read;
    int32_t channel_refused;  // channel 1 refused a block of this request
    int32_t stream_dry;       // a refill found no more bytes: the file ends inside the track

    // The one-entry record of bgm_play_file.
    BgmTrack file_track;
};

BgmState& bgm_state();

// Music thread steps.
int bgm_thread_main(uint32_t arg_length, void* args);
int bgm_track_setup(int32_t prefetched_bytes);  // 0 = from the file
int bgm_decode_step();
bool bgm_output_silence();  // false when the channel refused the block
void bgm_track_end();
