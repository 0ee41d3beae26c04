// The sound API: thin entries over the music streamer and the effect mixer,
// and the sound system's start-up, per-frame step and shutdown.
#include "shell/platform/sound/sound_api.h"

#include "console/audio/audio.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/shell_reset.h"

namespace {
// Passes calls on to the bgm_ and se_ functions and keeps one piece of state of its own, this
// started flag. sound_init sets it once the wave output is up, and sound_update and
// sound_pause_all do nothing while it is 0. The play, stop and volume entries do not look at it,
// so they reach the streamer and the mixer whether or not the sound has started.
int32_t g_initialised = 0;
}  // namespace

bool sound_initialised() { return g_initialised != 0; }

int sound_init() {
    if (g_initialised != 0) return 0;
    // A failure returns with the flag still 0, so a later call tries the whole start again.
    if (console::audio::WaveInit() < 0) return -1;
    bgm_reset();
    se_init();  // a mixer that cannot start leaves the music playing
    g_initialised = 1;
    return 0;
}

void sound_update() {
    if (g_initialised != 0) bgm_update();
}

void sound_shutdown() {
    // The mixer and the streamer go down before the wave output they play through.
    se_shutdown();
    bgm_shutdown();
    console::audio::WaveExit();
    g_initialised = 0;
}

void sound_pause_all() {
    if (g_initialised == 0) return;
    bgm_pause();
    // Voices are stopped, not suspended, so sound_resume_all brings back the music alone.
    se_stop_all_voices();
}

void sound_resume_all() { bgm_resume(); }

int sound_api_init() { return sound_init(); }
void sound_api_update() { sound_update(); }
void sound_api_shutdown() { sound_shutdown(); }

void sound_api_nop() {}
void sound_api_nop2() {}
void sound_api_nop3() {}
void sound_api_nop4() {}
int sound_api_true(int, int) { return 1; }

int sound_api_bgm_play(int track) { return bgm_play(track, nullptr, 0); }
int sound_api_bgm_play_track(int track) { return bgm_play_track(track); }
// The 0 does not mean the music thread has left; sound_api_bgm_ended reports that later.
int sound_api_bgm_stop() {
    bgm_stop();
    return 0;
}
void sound_api_bgm_hold(int frames) { bgm_hold(frames); }
int sound_api_bgm_busy() { return bgm_thread_busy(); }
int sound_api_bgm_ended() { return bgm_thread_ended(); }
void sound_api_bgm_clear_ended() { bgm_clear_ended(); }
void sound_api_bgm_fade_out(int frames) { bgm_fade_out(frames); }
void sound_api_bgm_fade_in(int frames) { bgm_fade_in(frames); }
int sound_api_bgm_replay() {
    bgm_replay();
    return 0;
}
void sound_api_bgm_pause() { bgm_pause(); }
int sound_api_bgm_resume() {
    bgm_resume();
    return 0;
}
void sound_api_bgm_volume(int volume) { bgm_set_volume(volume); }

int sound_api_se_play(int id) { return se_play(id); }
int sound_api_se_stop(int id) { return se_stop_effect(id); }
int sound_api_se_is_playing(int id) { return se_is_playing(id); }
void sound_api_se_volume(int volume) { se_set_volume(volume); }
void sound_api_se_volume_direct(int volume) { se_set_volume_direct(volume); }
void sound_api_se_stop_all() { se_stop_all_voices(); }
void sound_api_se_stop_all2() { se_stop_all_voices(); }
int sound_api_se_play_on_voice(int voice, int id) { return se_play_on_voice(voice, id); }
int sound_api_se_play_common_on_voice(int voice, int id) { return se_play_common_on_voice(voice, id); }
int sound_api_se_voice_busy(int voice) { return se_voice_busy(voice); }
int sound_api_se_voice_release(int voice) { return se_voice_release(voice); }
int sound_api_se_stop_voice(int voice) { return se_stop_voice(voice); }

void sound_api_pause_all() { sound_pause_all(); }
void sound_api_resume_all() { sound_resume_all(); }

void sound_api_reset() {
    // Only state is reset here, with no WaveExit; the next sound_init then runs the full start-up.
    g_initialised = 0;
    sound_api_master_reset();
    se_reset();
    bgm_reset();
}
