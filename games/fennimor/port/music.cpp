/*
 * Turns the program's sound events into tracks. Hooks start a track at once or leave a pending one
 * with a countdown, and music_frame_step counts down, starts what is due and raises the remixed
 * set's volume. Both sets share one MusicState: the arcade set uses seq_countdown and
 * return_track, the remixed set xa_countdown, xa_volume and the pending, last and resume places.
 * sound_stop_all clears both countdowns, so a hook that wants a delayed track must set its
 * countdown after starting the present one.
 */
#include "games/fennimor/port/music.h"

#include <algorithm>

#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/sound.h"
#include "games/fennimor/program/flow/vibration.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"

namespace fennimor {

MusicState music;
int music_cue = 0;
int game_over_wait = 0;
int track_ended = 0;

namespace {

constexpr int kSequenceMode = 1;
constexpr int kRemixStartCountdown = 5;
constexpr int kEffectVoicesStopped = 12;
constexpr int kSevenStepSound = 3;  // the stage music's track
constexpr int kFourStepSound = 4;   // the bonus stage's
constexpr int kTempoJingleDelay = 208;
constexpr int kTempoTrackDelay = 240;

bool remixed() { return remix != 0; }

// The shell's end-of-track flag is taken afresh with every track started.
void play(int track, int loops) {
    sound_api_bgm_clear_ended();
    psx_seq_play(track, kSequenceMode, loops);
}

void last_cleared() {
    music.last_file = music.last_channel = kNoFile;
    music.last_track = kNoTrack;
}

// An arcade track: everything stopped first, then the track, which becomes
// the current one.
void arcade(int track, int loops = 1, bool recorded = true) {
    // The stop leaves loop_count alone, and a later delayed track is played with the loops stored
    // below.
    sound_stop_all();
    play(track, loops);
    music.loop_count = loops;
    if (recorded) music.current_track = track;
}

// A remixed track: its start countdown, pending and last, silent until the
// fade-in.
void remix_start(int file, int channel) {
    const int track = remix_track(file, channel);
    // The track runs at volume 0 while music_frame_step counts 5, 4, 3, 2, 1; at 1 it is played
    // again from its start, and the fade-in begins two frames later.
    music.xa_countdown = kRemixStartCountdown;
    music.pending_file = music.last_file = file;
    music.pending_channel = music.last_channel = channel;
    music.pending_remix_track = music.last_track = track;
    sound_api_bgm_volume(0);
    play(track, 1);
    music.xa_playing = kPortFlagSet;
}

void set_resume(int file, int channel) {
    music.resume_file = file;
    music.resume_channel = channel;
    music.resume_track = remix_track(file, channel);
}

void pend_resume(int countdown) {
    music.pending_file = music.resume_file;
    music.pending_channel = music.resume_channel;
    music.pending_remix_track = music.resume_track;
    music.xa_countdown = countdown;
}

// The start of a stage's music: its tempo counters from the start.
void tempo_start(int kind) {
    music.tempo_kind = kind;
    music.seven_step = 7;
    music.four_step = 4;
}

void stop_vibrations_and_countdowns() {
    music_cue = 0;
    psx_voice_key_off(0);
    z80_vib_d_stop();
    music.seq_countdown = music.xa_countdown = 0;
    // A waiting tempo request has to go as well: track.delay would otherwise run out later and
    // start a stage track over the new music.
    music.jingle.delay = music.track.delay = 0;
}

// A pending arcade track 3 or 4 plays as the stage's own track.
int stage_track(int pending) {
    // The stage-start hooks store stage_kind 7 and stage_variant 4, which match no case, so track
    // 3 or 4 stays as it is until another kind or variant is stored.
    if (pending != 3 && pending != 4) return pending;
    if (music.stage_variant_flag != 0) {
        switch (music.stage_variant) {
            case 0: case 2: return 74;
            case 1: return 75;
            case 3: return 73;
            default: return pending;
        }
    }
    switch (music.stage_kind) {
        case 0: case 5: return 62;
        case 1: return 66;
        case 2: return 65;
        case 3: return 64;
        case 4: return 63;
        case 6: return 61;
        default: return pending;
    }
}

}  // namespace

void music_hook_a() { remixed() ? remix_start(2, 7) : arcade(12); }
void music_hook_b() { remixed() ? remix_start(2, 6) : arcade(11); }
void music_hook_c() { remix_start(0, 0); }
// With the remix option on, this only clears the vibration; no track is started or stopped.
void music_hook_d() {
    z80_vib_clear();
    if (!remixed()) arcade(0);
}
void music_hook_e() {
    z80_vib_clear();
    remixed() ? remix_start(2, 4) : arcade(14);
}
void music_hook_f() {
    z80_vib_d_stop();
    if (remixed()) {
        remix_start(0, 3);
        set_resume(3, 2);
    } else {
        arcade(3, 0);
        music.return_track = 3;
    }
    music.stage_variant_flag = 0;
    music.stage_kind = 7;
    tempo_start(0);
}
void music_hook_g() {
    z80_vib_clear();
    z80_vib_d_stop();
    remixed() ? remix_start(0, 1) : arcade(1);
}
void music_hook_h() {
    z80_vib_clear();
    z80_vib_d_stop();
    if (remixed()) {
        remix_start(0, 2);
    } else {
        psx_seq_volume(2, music_volume, music_volume);
        arcade(2);
    }
}
void music_hook_i() { z80_vib_d_stop(); }
void music_hook_j() {
    z80_vib_d_stop();
    if (remixed()) {
        remix_start(1, 3);
        set_resume(3, 3);
    } else {
        arcade(4, 0);
        music.return_track = 4;
    }
    music.stage_variant_flag = kPortFlagSet;
    music.stage_variant = 4;
    tempo_start(kPortFlagSet);
}
void music_hook_k() {
    z80_vib_d_request();
    if (remixed()) {
        // The jingle does not go through remix_start, so it begins at the present volume and
        // without a start countdown. That leaves xa_countdown free to time the return to the stage
        // music, 1215 frame steps later.
        const int track = remix_track(2, 0);
        music.last_file = 2;
        music.last_channel = 0;
        music.last_track = track;
        play(track, 1);
        music.xa_playing = kPortFlagSet;
        pend_resume(kJingleDelay);
    } else {
        arcade(5, 0);
        // Set after arcade(), whose sound_stop_all would clear the countdown. The stage track then
        // returns with the loop count 0 that the jingle stored.
        music.pending_track = music.return_track;
        music.seq_countdown = kJingleDelay;
    }
}
void music_hook_l() {
    stop_vibrations_and_countdowns();
    remixed() ? remix_start(2, 1) : arcade(6);
}
void music_hook_m() {
    stop_vibrations_and_countdowns();
    // && binds before ?:, so the arcade track also plays with the remix option on when the game
    // mode is not 3.
    remixed() && Z80Memory[kGameMode] == 3 ? remix_start(2, 2) : arcade(7);
}
void music_hook_n() {
    psx_voice_key_off(0);
    z80_vib_d_stop();
    if (remixed()) {
        remix_start(3, 1);
        game_over_wait = 128;
    } else {
        arcade(8);
        game_over_wait = 80;
    }
}
void music_hook_o() {
    if (remixed()) {
        music.pending_file = 2;
        music.pending_channel = 3;
        music.pending_remix_track = remix_track(2, 3);
        // The start comes when the count reaches 1, not 0, so on the 15th frame step from here.
        music.xa_countdown = 16;
    } else {
        music.pending_track = 9;
        music.seq_countdown = 16;
    }
}
void music_hook_p() { remixed() ? remix_start(2, 5) : arcade(10); }
void music_hook_q() {
    z80_vib_d_stop();
    // Not recorded, so current_track still names the track before it.
    remixed() ? remix_start(3, 0) : arcade(13, 1, false);
}

void music_frame_step() {
    if (sound_api_bgm_ended() != 0) track_ended = 1;
    // 1. The arcade set's delayed track.
    if (music.seq_countdown != 0 && --music.seq_countdown == 1) {
        const int track = stage_track(music.pending_track);
        const int loops = music.loop_count;
        sound_stop_all();
        play(track, loops);
        // return_track takes the resolved number, so a jingle goes back to 62, say, and
        // stage_track passes that through unchanged.
        music.current_track = music.return_track = track;
    }
    // 2. The remixed track's fade-in.
    if ((music.xa_countdown == 0 || music.xa_countdown > 8) && music.xa_volume > 0 &&
        music.xa_volume != music_volume) {
        // Rises 4 a frame, 1, 5, 9 and so on, up to music_volume; if the setting is lowered below
        // the present volume, min drops to it in one step.
        music.xa_volume = std::min(music.xa_volume + 4, music_volume);
        sound_api_bgm_volume(music.xa_volume);
    }
    // 3. The remixed set's start countdown.
    if (music.xa_countdown != 0) {
        --music.xa_countdown;
        if (music.xa_countdown == 4 || music.xa_countdown == 3) music.xa_volume = 0;
        if (music.xa_countdown == 1) {
            // 1 rather than 0 arms the fade-in, which step 2 carries on only from a volume above
            // 0.
            music.xa_volume = 1;
            music.xa_playing = kPortFlagSet;
            sound_api_bgm_volume(0);
            play(music.pending_remix_track, 1);
            music.last_file = music.pending_file;
            music.last_channel = music.pending_channel;
            music.last_track = music.pending_remix_track;
            const int f = music.pending_file, c = music.pending_channel;
            // A jingle started by the countdown sets it anew to 1216 here, after the last_ fields
            // have taken the place that pend_resume overwrites.
            if (f == 2 && c == 0) {
                pend_resume(kJingleDelay);
                music_cue = 0;
            } else if (c == 3 && (f == 0 || f == 1)) {
                // The stage starts: its resume track was set by its hook.
            } else {
                if (f == 3 && c == 0) {
                    // This track brings its own tempo step: with the remix option on, the call
                    // queues the next track through track.delay.
                    music_tempo_step();
                    music_cue = 4096;
                }
                // Any other track becomes its own resume place, so after a tempo step an extra
                // life's jingle goes back to that step's track.
                set_resume(f, c);
            }
        }
    }
    // 4. The tempo requests, once their delays run out. The arcade set's
    // track plays on (the music file holds one recording of it): the pitch is
    // kept; the remixed set's next tempo step is a track of its own, which the
    // stage music returns to after a jingle.
    if (music.jingle.delay > 0 && --music.jingle.delay == 0) music.tempo_pitch = music.jingle.pitch_a;
    if (music.track.delay > 0 && --music.track.delay == 0) remix_start(music.track.bank, music.track.index);
}

void music_pending_clear() { music.seq_countdown = music.xa_countdown = 0; }

void music_fade_step() {
    // With xa_volume at 0, as sound_stop_all leaves it for an arcade track, the first step pauses
    // the music at once.
    if (music.xa_volume > 0) {
        music.xa_volume = std::max(music.xa_volume - 16, 0);
        sound_api_bgm_volume(music.xa_volume);
    }
    if (music.xa_volume == 0) {
        psx_seq_pause();
        music.paused = 1;
    }
}

void music_silence() {
    // Eight steps take off up to 128: 100 goes to 84, 68, 52, 36, 20, 4 and 0, and the last step
    // only pauses again.
    for (int i = 0; i < 8; ++i) music_fade_step();
}

void sound_stop_all() {
    psx_seq_stop(0);
    for (int voice = 0; voice < kEffectVoicesStopped; ++voice) psx_voice_key_off(voice);
    // The tempo delays, the tempo counters and the resume place are kept; a caller that must drop
    // a waiting tempo request clears the delays itself.
    music.xa_volume = 0;
    music.xa_playing = 0;
    music.seq_countdown = music.xa_countdown = 0;
    last_cleared();
}

void music_state_clear() { last_cleared(); }

void music_tempo_step() {
    const bool four = music.tempo_kind != 0;
    int& counter = four ? music.four_step : music.seven_step;
    // Stays at 0 once there, so further calls repeat the last step and the table index stays in
    // range.
    if (counter != 0) --counter;
    if (!remixed()) {
        static constexpr int kFourPitches[4] = {0x8F, 0x89, 0x86, 0x83};  // by counter 0..3
        static constexpr int kSevenPitches[7] = {0x8F, 0x8D, 0x8B, 0x89, 0x87, 0x85, 0x83};
        if (four ? counter <= 3 : counter <= 6) {
            // The tables are indexed by the falling counter: the first call takes seven_step from
            // 7 to 6 and picks 0x83, the seventh picks 0x8F.
            const int pitch = four ? kFourPitches[counter] : kSevenPitches[counter];
            music.jingle.delay = kTempoJingleDelay;
            music.jingle.sound = four ? kFourStepSound : kSevenStepSound;
            music.jingle.pitch_a = music.jingle.pitch_b = pitch;
        }
        music.jingle.volume = 0;
    } else {
        if (four ? counter <= 3 : counter <= 6) {
            const int step = four ? 3 - counter : 6 - counter;
            music.track.delay = kTempoTrackDelay;
            // The seven steps run across a file border: steps 0 to 3 are file 0, channels 4 to 7,
            // and steps 4 to 6 are file 1, channels 0 to 2. The four-step kind takes file 1,
            // channels 4 to 7.
            music.track.bank = four ? 1 : (4 + step) / 8;
            music.track.index = four ? 4 + step : (4 + step) % 8;
        }
        music.track.track = music.track.bank * 8 + music.track.index + 15;
    }
}

void music_reset() {
    // Only the words are reset; a track that is playing is not stopped here.
    music = MusicState{};
    music_cue = 0;
    game_over_wait = 0;
    track_ended = 0;
}

}  // namespace fennimor
