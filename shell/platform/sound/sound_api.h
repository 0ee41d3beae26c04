// The sound API: the flat entries through which the games and the shell's
// scenes reach the music streamer (bgm.h) and the effect mixer (se_mixer.h),
// the start-up, per-frame and shutdown order, and the two master volumes the
// settings store feeds in.
//
// Setting a master volume does not touch the output volumes already computed:
// callers re-apply them (sound_api_bgm_volume(-999) recomputes the music's).
#pragma once

int sound_init();
void sound_update();
void sound_shutdown();
void sound_pause_all();
void sound_resume_all();
// The sound-initialised flag.
bool sound_initialised();

// Start-up, per frame
// (from the game's frame or vertical-blank function) and shutdown.
int sound_api_init();
void sound_api_update();
void sound_api_shutdown();

void sound_api_nop();
void sound_api_nop2();
void sound_api_nop3();
void sound_api_nop4();
int sound_api_true(int a, int b);

// Music.
int sound_api_bgm_play(int track);
int sound_api_bgm_play_track(int track);
int sound_api_bgm_stop();
void sound_api_bgm_hold(int frames);
int sound_api_bgm_busy();
int sound_api_bgm_ended();
void sound_api_bgm_clear_ended();
void sound_api_bgm_fade_out(int frames);
void sound_api_bgm_fade_in(int frames);
int sound_api_bgm_replay();
void sound_api_bgm_pause();
int sound_api_bgm_resume();
void sound_api_bgm_volume(int volume);

// Effects.
int sound_api_se_play(int id);
int sound_api_se_stop(int id);
int sound_api_se_is_playing(int id);
void sound_api_se_volume(int volume);
void sound_api_se_volume_direct(int volume);
void sound_api_se_stop_all();
void sound_api_se_stop_all2();
int sound_api_se_play_on_voice(int voice, int id);
int sound_api_se_play_common_on_voice(int voice, int id);
int sound_api_se_voice_busy(int voice);
int sound_api_se_voice_release(int voice);
int sound_api_se_stop_voice(int voice);

void sound_api_pause_all();
void sound_api_resume_all();

// Master volumes (float, 1.0 at load); each set call stores the value and returns it.
double sound_api_set_bgm_master_volume(double volume);
double sound_api_set_se_master_volume(double volume);
double sound_api_bgm_master_volume();
double sound_api_se_master_volume();
