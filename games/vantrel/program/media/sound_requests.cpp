/*
 * Turns request codes into calls of the sound API. sound_request updates loop_flags, handles the
 * stop codes, then starts music or an effect and marks it in sound_playing; sound_stop_code takes
 * the mark back. sound_keep_alive is meant to be called over and over and restarts the looping
 * effects from loop_flags, so those bits, not the marks, decide whether they go on.
 */
#include "games/vantrel/program/media/sound_requests.h"

#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/card_record.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"

namespace vantrel {

// An effect that ends by itself keeps its mark; sound_stop_code is what clears it.
uint8_t sound_playing[kSoundCodes];
uint8_t loop_flags = 0;

namespace {

constexpr int kNoEffect = -1;
constexpr int kLastCode = 255;
constexpr int kFirstMusicCode = 17, kLastMusicCode = 33;
constexpr int kVariantTrack = 10;
constexpr int kVolumeSteps = 8;
constexpr uint8_t kLoopEffect0 = 0x01, kLoopEffect10 = 0x10;

// The effect of a code, or kNoEffect for the stop, music and other codes.
int effect_of(int32_t code) {
    if (code == 1) return 0;
    if (code >= 2 && code <= 10) return code - 1;
    if (code >= 12 && code <= 14) return code - 2;
    if (code == 27) return 13;
    if (code >= 32 && code <= 34) return code - 18;
    return kNoEffect;
}

bool is_music(int32_t code) {
    return (code >= 17 && code <= 26) || (code >= 28 && code <= 31) || (code >= 35 && code <= kLastCode);
}

// An option of the card record, 0-8 (a larger stored value counts as 8).
int volume_of(int offset) {
    const int v = card_record != nullptr ? card_record[offset] : kVolumeSteps;
    // Multiplied before dividing so that steps below 8 do not fall to 0: 4 gives 508 / 8 = 63.
    // Without a card record the volume is the full 127.
    return (v > kVolumeSteps ? kVolumeSteps : v) * 127 / kVolumeSteps;
}

// Codes 35-255 have no playing flag: the earlier edition's table ends at 34.
void mark(int32_t code, uint8_t on) {
    if (code >= 0 && code < kSoundCodes) sound_playing[code] = on;
}

}  // namespace

void sound_start() { psx_sound_init(); }

void sound_request(int32_t code) {
    if (code < 0 || code > kLastCode) return;
    if (code == 1) loop_flags |= kLoopEffect0;
    if (code == 11) loop_flags &= static_cast<uint8_t>(~kLoopEffect0);
    if (code == 12) loop_flags |= kLoopEffect10;
    if (code == 15) loop_flags = 0;
    switch (code) {
        // loop_flags keeps its bits here, so a looping effect that is still wanted starts again at
        // the next sound_keep_alive.
        case 0:
            for (int i = 0; i < 16; ++i) {
                sound_api_se_stop(i);
                sound_stop_code(i);
            }
            return;
        case 11: sound_stop_code(1); return;
        case 15: return;
        case 16:
            // The range also takes in effect codes 27, 32 and 33, whose effects are stopped if
            // marked.
            for (int c = kFirstMusicCode; c <= kLastMusicCode; ++c) sound_stop_code(c);
            return;
        default: break;
    }
    if (is_music(code)) {
        sound_api_bgm_volume(volume_of(kCardMusicVolume));
        // Code 20 plays track 3; code 17 plays track 0, or track 10 when the variant is 1.
        sound_api_bgm_play(code == kFirstMusicCode && music_variant == 1 ? kVariantTrack : code - kFirstMusicCode);
        mark(code, 1);
        return;
    }
    const int effect = effect_of(code);
    if (effect == kNoEffect) return;
    // effect_of accepts no code above 34, so the index fits the array here.
    if (sound_playing[code] != 0) sound_api_se_stop(effect);
    sound_api_se_volume(volume_of(kCardEffectVolume));
    sound_api_se_play(effect);
    mark(code, 1);
}

void sound_stop_code(int32_t code) {
    if (code < 0 || code >= kSoundCodes || sound_playing[code] == 0) return;
    const int effect = effect_of(code);
    if (effect != kNoEffect) sound_api_se_stop(effect);
    sound_playing[code] = 0;
}

void sound_stop_requests() {
    for (int c = 0; c <= 15; ++c) {
        sound_api_se_stop(c);
        sound_stop_code(c);
    }
    for (int c = kFirstMusicCode; c <= kLastMusicCode; ++c) sound_stop_code(c);
}

void sound_stop_all() {
    sound_stop_requests();
    psx_sound_end();
}

void sound_mute() {
    psx_sound_set_master_volume(0, 0);
    psx_cd_set_mix(nullptr);
}

void sound_pause_all() {
    sound_api_se_stop(5);
    sound_api_se_stop_all();
    sound_api_bgm_pause();
}

// Only the music is resumed; looping effects come back through sound_keep_alive.
void sound_resume_all() { sound_api_bgm_resume(); }

// At most one restart a call: when both effects have ended, effect 0 goes first and effect 10
// waits for the next call.
void sound_keep_alive() {
    if ((loop_flags & kLoopEffect0) != 0 && sound_api_se_is_playing(0) == 0)
        sound_request(1);
    else if ((loop_flags & kLoopEffect10) != 0 && sound_api_se_is_playing(10) == 0)
        sound_request(12);
}

}  // namespace vantrel
