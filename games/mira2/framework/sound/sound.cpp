/*
 * Turns the game's sound numbers into calls on the platform's voices and music player. An effect
 * number finds its voice in a table and replaces whatever sounded there, while numbers from 207 up
 * are stop commands; a music request becomes a track number. Volumes live in the save image as
 * option levels and are read again at each effect or track start. Who holds a voice is kept in
 * game_state.sound_pads, and the current track in music_track.
 */
#include "games/mira2/framework/sound/sound.h"

#include <cstdlib>
#include <initializer_list>

#include "games/mira2/framework/state/game_state.h"
#include "shell/platform/psx/sound.h"
#include "games/mira2/framework/startup.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/sound_api.h"

namespace mira2 {

// The voice is the absolute value; a negative entry also has the effect recorded as the voice's
// owner and its level looked up. Effect 4, at -23, plays on voice 23 with level 100 and owner 4.
// Voice 0 cannot carry the mark, as 0 has no sign.
const int8_t effect_voice_table[kEffectCount] = {
    16, 15,  14,  13,  -23, 23,  23,  14,  -23, 15, -23, -22, -21, -20, 12, 11, 11, -23, 17,
    10, 17,  17,  -23, 11,  11,  9,   8,   22,  22, 21,  20,  -19, 7,   7,  -18, 6, 5,  4,
    -23, 3,  -22, -2,  -20, -23, -18, 18,  8,   8,  -18, 18,  7,   0,   -1, -2, 3, 19, 18,
};

const uint8_t effect_level_table[kEffectCount] = {
    110, 110, 79,  110, 100, 100, 100, 105, 100, 85,  100, 100, 100, 100, 60,  116, 116, 100, 120,
    120, 120, 119, 105, 115, 109, 80,  80,  90,  90,  100, 100, 120, 127, 127, 123, 120, 99,  125,
    100, 100, 100, 100, 100, 100, 100, 70,  100, 127, 115, 115, 116, 126, 120, 100, 100, 110, 110,
};

int32_t music_track = -1;

namespace {

constexpr int32_t kMaxVolume = 127;
constexpr int32_t kLastMusicRequest = 17;
constexpr int32_t kEndingTrack = 13;
constexpr int32_t kEndingRequest = 11;
constexpr uint8_t kPlayerVariantBit = 0x01;
constexpr int kXaFiles = 9;

// Without a save image every option reads as 0, so both volumes are silent and the music variant
// is off.
uint8_t save_byte(int offset) { return save_image != nullptr ? reinterpret_cast<const uint8_t*>(save_image)[offset] : 0; }
void save_byte_set(int offset, uint8_t value) {
    if (save_image != nullptr) reinterpret_cast<uint8_t*>(save_image)[offset] = value;
}

SoundPadState& voices() { return game_state.sound_pads; }

int32_t voice_of(int32_t effect) { return std::abs(effect_voice_table[effect]); }

void voice_stop(int32_t voice) {
    psx_voice_key_off(voice);
    // Owner 0 means none; effect 0 has a positive table entry, so it is never recorded as an
    // owner.
    voices().voice_owner[voice] = 0;
    voices().voice_second[voice] = 0;
}

// The stop goes by voice, not by effect: stopping effect 22 silences voice 23 even if effect 4 or
// 5 has since taken it.
void effect_voice_stop(int32_t effect) { voice_stop(voice_of(effect)); }

// Tracks 4-9 play track 0, tracks 10, 11, 17 and 18 track 1, with the
// music-variant option during a game.
int32_t variant_track(int32_t track) {
    if (track >= 4 && track <= 9) return 0;
    if (track == 10 || track == 11 || track == 17 || track == 18) return 1;
    return track;
}

}  // namespace

int32_t volume_of_level(int32_t level) {
    if (level < 0) level = 0;
    if (level > kVolumeLevels) level = kVolumeLevels;
    // The clamp keeps the result within 0-127, and the division rounds down.
    return level * kMaxVolume / kVolumeLevels;
}

void sound_effect_play(int32_t effect, int32_t voice) {
    // The voice is the caller's and need not be the table's, so both numbers are checked before
    // they index anything.
    if (effect < 0 || effect >= kEffectCount || voice < 0 || voice >= kSoundVoices) return;
    const int32_t level = effect_voice_table[effect] < 0 ? effect_level_table[effect] : 0;
    // The module's voice start plays the effect; the level is one of the
    // tone arguments it does not use.
    psx_voice_key_on(voice, effect, level, 0, 0, 0, 0, 0);
    voices().voice_second[voice] = 0;
    // The voice start puts the effect volume at full; the player's option holds.
    sound_api_se_volume(volume_of_level(effect_volume_get()));
}

void sound_effect_command(int32_t command) {
    switch (command) {
    case 207:
        // Voices 0 and 3 to 17 play on after 207; 215 below stops every voice.
        for (int32_t v : {1, 2, 18, 19, 20, 21, 22, 23}) voice_stop(v);
        music_stop();
        return;
    case 208: effect_voice_stop(48); return;
    case 209: effect_voice_stop(49); return;
    case 211: effect_voice_stop(22); return;
    case 213: effect_voice_stop(53); return;
    case 212:
        for (int32_t e : {11, 4, 13}) effect_voice_stop(e);
        return;
    case 214:
        for (int32_t e : {31, 34}) effect_voice_stop(e);
        return;
    case 215:
        music_stop();
        for (int32_t v = 0; v < kSoundVoices; ++v) voice_stop(v);
        return;
    // This one goes straight to the mixer and leaves the owner records as they were.
    case 220: se_stop_all_voices(); return;
    default: break;
    }
    // Only the 57 effects of the tables play; other numbers name nothing.
    if (command < 0 || command >= kEffectCount) return;
    const int32_t entry = effect_voice_table[command];
    const int32_t voice = std::abs(entry);
    // A positive entry clears the owner, so that an earlier effect is not still named as holding
    // the voice.
    voices().voice_owner[voice] = entry < 0 ? static_cast<uint8_t>(command) : 0;
    sound_effect_play(command, voice);
}

void music_command(int32_t request) {
    if (request <= 0 || request > kLastMusicRequest) return;
    // Request 11 is track 13 (11 + 2), so asking for the ending's music again while it is current
    // does not restart it; music_stop lifts this by setting music_track to -1.
    if (music_track == kEndingTrack && request == kEndingRequest) return;
    int32_t track = request + 2;
    // The variant works on tracks, not requests: request 2 is track 4 and plays track 0, request 8
    // is track 10 and plays track 1. music_track keeps the track after this change.
    if ((save_byte(kSaveFlags) & kPlayerVariantBit) != 0 && game_state.flow.play_state != 0) track = variant_track(track);
    music_track = track;
    // The option's level, not full volume: the player's setting holds.
    sound_api_bgm_volume(volume_of_level(music_volume_get()));
    sound_api_bgm_play(track);
}

void music_stop() {
    sound_api_bgm_stop();
    music_track = -1;
}

void music_pause() { sound_api_bgm_pause(); }
void music_resume() { sound_api_bgm_resume(); }

int32_t music_volume_get() { return save_byte(kSaveMusicVolume); }
int32_t effect_volume_get() { return save_byte(kSaveEffectVolume); }

void music_volume_set(int32_t level) {
    save_byte_set(kSaveMusicVolume, static_cast<uint8_t>(level));
    sound_api_bgm_volume(volume_of_level(level));
}

void effect_volume_set(int32_t level) {
    save_byte_set(kSaveEffectVolume, static_cast<uint8_t>(level));
    sound_api_se_volume(volume_of_level(level));
}

void sound_init() {
    psx_sound_init();
    // Setting each level to its own saved value changes no option but passes the volume on to the
    // sound back end, which must be started first.
    music_volume_set(music_volume_get());
    effect_volume_set(effect_volume_get());
}

void xa_init() {
    char name[] = "\\XA\\XA00.XA;1";
    uint8_t position[8] = {};
    for (int i = 0; i < kXaFiles; ++i) {
        // Index 7 is the second digit, giving XA00 to XA08; a single character is replaced, so the
        // count cannot go past ten.
        name[7] = static_cast<char>('0' + i);
        psx_cd_find_file(position, name);
    }
    music_volume_set(music_volume_get());
}

// The earlier edition's disc-stream music player: the disc commands report
// nothing here, so it never starts a stream.
void xa_step() {}

}  // namespace mira2
