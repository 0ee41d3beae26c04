// Music requests and the per-frame phases around the shell's music player.
#include "games/galvo/engine/sound/music.h"

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/sound/sound_tables.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"

namespace galvo {

MusicState music_state{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1};

namespace {

constexpr int kOptionMusicLevel = 49;
constexpr int32_t kLevelVolumes[9] = {0, 16, 32, 48, 64, 80, 96, 112, 127};

int32_t music_set() { return engine_records.current_options.bytes[kOptionRemix] == 1 ? 1 : 0; }

// The option level scales only the disc-audio volume; the music player's own volume is set
// separately. A stored level above 8 is read as 8, giving 127.
void level_apply() {
    int32_t level = engine_records.current_options.bytes[kOptionMusicLevel];
    if (level > 8) level = 8;
    const int32_t v = kLevelVolumes[level];
    psx_cd_audio_volume(0, v, v);
}

}  // namespace

int32_t music_request(int32_t kind, int32_t value) {
    MusicState& m = music_state;
    switch (kind) {
    case 1:
        music_track_start(value);
        m.playing = 1;
        m.paused = 0;
        m.started = 1;
        m.fade = 0;
        return 0;
    case 2:
        // Testing the flag first means a repeated pause reaches the player only once; resume
        // mirrors this.
        if (!m.paused) sound_api_bgm_pause();
        m.paused = 1;
        return 0;
    case 3:
        if (m.paused) sound_api_bgm_resume();
        m.paused = 0;
        return 0;
    case 4:
        sound_api_bgm_stop();
        m.playing = 0;
        // Phase 4 lets the next music_phase_step zero the volume and settle in phase 0.
        m.phase = 4;
        m.fade = 0;
        return 0;
    case 5:
        // Kind 5 stores the rate and cancels a running fade, while kind 6 stores it and starts
        // one.
        m.fade_rate = static_cast<uint8_t>(value);
        m.fade = 0;
        return 0;
    case 6:
        m.fade_rate = static_cast<uint8_t>(value);
        m.fade = 1;
        return 0;
    default: return 0;
    }
}

void music_track_start(int32_t number) {
    MusicState& m = music_state;
    // The disc entry's position goes to disc calls that do nothing here.
    m.disc_entry = static_cast<uint8_t>(number);
    music_volume_apply(0);
    psx_cd_audio_volume(0, 127, 127);
    m.state = 2;
    m.phase = 7;
    const int32_t t = music_track(music_set(), number + 1);
    // For a silent track nothing is played: the volume stays at the 0 applied above and m.track
    // keeps its earlier value.
    if (t < kFirstSilentTrack) {
        m.volume = 127;
        sound_api_bgm_volume(127);
        sound_api_bgm_play(t);
        m.track = t;
    }
}

void music_state_reset() {
    MusicState& m = music_state;
    m.playing = 0;
    m.phase = 0;
    m.fade = 0;
    m.state = 0;
    m.paused = 0;
    m.end = 0;
}

void music_volume_apply(int32_t volume) {
    music_state.volume = static_cast<uint8_t>(volume);
    level_apply();
    sound_api_bgm_volume(volume);
}

void music_stereo_apply() {
    MusicState& m = music_state;
    m.mono = engine_records.current_options.bytes[kOptionMono] != 0 ? 1 : 0;
    if (m.mono)
        psx_sound_set_mono();
    else
        psx_sound_set_stereo();
    level_apply();
}

void music_fade_step() {
    MusicState& m = music_state;
    // The rate counts quarter volume steps, and the remainder carries what is left over. At rate 6
    // from volume 100, the first frame drops 1 and carries 2, the second drops 2 and carries 0,
    // leaving 97.
    m.remainder += m.fade_rate;
    if (m.remainder > 3) {
        const int32_t v = m.volume - m.remainder / 4;
        m.volume = static_cast<uint8_t>(v < 0 ? 0 : v);
        m.remainder &= 3;
    }
    if (m.volume < 4) {
        m.fade = 0;
        m.phase = 4;
        m.volume = 0;
        m.remainder = 0;
    }
    music_volume_apply(m.volume);
}

void music_phase_step() {
    MusicState& m = music_state;
    // Only music_track_start sets state 2, so before a first track, or after a reset, neither
    // phases nor fades advance.
    if (m.state != 2 || m.end != 0) return;
    switch (m.phase) {
    case 0:
        m.fade = 0;
        m.playing = 0;
        break;
    case 1:
        m.phase = 2;
        // A running fade applies its own volume at the end of this same step.
        if (m.fade == 0) music_volume_apply(m.volume);
        break;
    case 2:
        m.playing = 1;
        if (m.paused && m.started) m.phase = 3;
        break;
    case 3:
        if (m.playing && !m.paused) {
            m.started = 0;
            m.phase = 2;
        }
        break;
    case 4:
        music_volume_apply(0);
        m.playing = 0;
        m.phase = 0;
        break;
    case 5: m.phase = 1; break;
    case 6:
        if (m.wait > 0) --m.wait;
        if (m.wait == 0) m.phase = 5;
        break;
    // After a start, this frame sets the wait to 3, the next three count it to 0, then phases 5
    // and 1 take a frame each, so phase 2 is reached on the sixth.
    case 7:
        m.phase = 6;
        m.wait = 3;
        break;
    default: break;
    }
    // Running after the switch lets phase 0 cancel a fade before it can touch the volume.
    if (m.fade) music_fade_step();
}

int32_t sequence_stop() {
    // The platform layer never reports a playing sequence, so nothing stops.
    return 0;
}

}  // namespace galvo
