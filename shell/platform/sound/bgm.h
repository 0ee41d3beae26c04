// Music streaming: "bgm_thread" reads the module's music file (all tracks back
// to back, placed by the module's BgmTrack table), decodes it and writes 16-bit
// stereo PCM to audio channel 1. A track with a next entry runs straight into
// it: while its last data is decoded, the first 32 KB of the next track are
// already read into a second buffer.
//
// The main thread only posts requests and volumes; everything that touches the
// decoder and the channel runs on the music thread. bgm_update, once per frame,
// runs the fades and the hold countdown.
#pragma once
#include <cstdint>

constexpr int kBgmVolumeKeep = -999;

void bgm_reset();
// Posts a request for a track of the module's table (path null = the module's
// music file); 0, or -1 for a track outside the table, a path that does not
// fit, or a thread that cannot be created or started. `unused` has no effect.
// Replaceable: a module may remap the track numbers its game asks for.
int bgm_play(int track, const char* path, int repeat, int unused = 0);
// The shell's music start itself, for a module's bgm_play that puts a step of
// its own in front; `keep_pause` leaves a paused music paused (the request
// plays once the music is resumed).
int bgm_request(int track, const char* path, int repeat, bool keep_pause = false);
int bgm_play_track(int track);
// A whole file outside the module's table (offset 0 to its end), with a loop
// value as in BgmTrack.
int bgm_play_file(const char* path, int loop);
int bgm_replay();
void bgm_stop();
void bgm_pause();
void bgm_resume();
void bgm_hold(int frames);
int bgm_thread_busy();
int bgm_thread_ended();
void bgm_clear_ended();
// volume 0-127, or kBgmVolumeKeep for the stored one.
void bgm_set_volume(int volume);
void bgm_set_volume_scale(float scale);
void bgm_fade_to(int frames, int volume);
void bgm_fade_out(int frames);
void bgm_fade_in(int frames);
void bgm_update();
void bgm_shutdown();
// Bytes of the track and of every track chained after it; 0 outside the table.
int32_t bgm_track_length(int track);
void bgm_kill_thread();
float bgm_master_volume();

// Views for the sound API and tests.
float bgm_output_volume();
int bgm_stored_volume();
int bgm_playing();
int bgm_paused();
int bgm_held();
// The track the music thread is playing, -1 when idle.
int bgm_thread_track();
