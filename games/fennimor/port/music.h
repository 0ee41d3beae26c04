// The port's music: the music hooks the translated program calls (one per
// sound event), each starting a track of the arcade set or, with the saved
// remix option, of the remixed set (organised as four files of eight
// channels: track = channel + 8 x file + 15, with a start countdown and a
// fade-in); the per-frame music step, which starts delayed tracks and the
// stage music's tempo steps; the silence of a restart and the stop of all.
#pragma once
#include <cstdint>

namespace fennimor {

constexpr int kNoFile = 255;
constexpr int kNoTrack = 2310;
constexpr int kJingleDelay = 1216;

struct MusicState {
    // The arcade set.
    int current_track = 0;
    int return_track = 0;
    int pending_track = 0;
    int seq_countdown = 0;
    int loop_count = 0;
    int stage_kind = 0;
    int stage_variant = 0;
    uint8_t stage_variant_flag = 0;
    // The remixed set.
    int pending_file = 0, pending_channel = 0, pending_remix_track = 0;
    int xa_countdown = 0;
    int xa_volume = 0;  // 0..music_volume
    uint8_t xa_playing = 0;
    int last_file = kNoFile, last_channel = kNoFile, last_track = kNoTrack;
    int resume_file = 0, resume_channel = 0, resume_track = 0;
    uint8_t paused = 0;  // the music was silenced by music_silence
    // The stage music's tempo (music_tempo_step): the kind (0 seven steps,
    // else four), the two step counters and the two requests it leaves for
    // the music step.
    int tempo_kind = 0;
    int seven_step = 7;
    int four_step = 4;
    struct {
        int delay, sound, pitch_a, pitch_b, volume;
    } jingle = {};
    struct {
        int delay, bank, index, track;
    } track = {};
    int tempo_pitch = 0;  // the pitch of the last jingle request carried out
};
extern MusicState music;
extern int music_cue;       // 0 or 4096; read by the translated program
extern int game_over_wait;  // frames the game over waits for its music: 80, or 128 remixed
// 1 once the shell's music has played the track the port started last to its
// end (or was stopped); the translated program clears it.
extern int track_ended;

// The remixed set's track of file f, channel c.
constexpr int remix_track(int file, int channel) { return channel + 8 * file + 15; }

void music_hook_a();  // name entry done (no placing first)
void music_hook_b();
void music_hook_c();  // the remix opening
void music_hook_d();  // stage intro
void music_hook_e();  // stage transition
void music_hook_f();  // stage start
void music_hook_g();  // bonus-stage transition
void music_hook_h();
void music_hook_i();  // the long vibration stopped
void music_hook_j();  // bonus-stage start
void music_hook_k();  // extra life: a jingle, then back to the stage music
void music_hook_l();  // stage clear
void music_hook_m();
void music_hook_n();  // game over
void music_hook_o();  // name entry, after 16 frames
void music_hook_p();  // first place
void music_hook_q();

// Once a frame (from the translated program's frame work).
void music_frame_step();
// The pending music step forgotten (a life was lost): both start countdowns
// cleared.
void music_pending_clear();
// One step of the remixed music's fade-out: 16 lower, the music paused at 0.
void music_fade_step();
// Eight fade steps at once (the restart's silence).
void music_silence();
// The music-state words to nothing playing: last file, channel and track.
void music_state_clear();
// Every sequence stopped, voices 0-11 keyed off, the remix state and the
// countdowns cleared.
void sound_stop_all();
// The next step of the accelerating stage music (the stage timer expired).
void music_tempo_step();

// The music words as after port_reset.
void music_reset();

}  // namespace fennimor
