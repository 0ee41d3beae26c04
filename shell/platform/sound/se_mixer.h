// The sound-effect mixer: short ADPCM samples on the 24 voices of the mixer
// core. Two banks are read whole into memory at start-up: the module's own
// (its SE.DAT) and the shell's common bank COMMON_SE.DAT (the menu sounds).
// "se thread" mixes 256-frame blocks to audio channel 0 and after each block
// steps the voices: it notices effects that ended, replays looping ones,
// starts chained ones and steps volume fades.
//
// Voices are 0-23; a voice outside that range, or an effect id outside its
// bank's table, is refused with -1 and plays nothing.
#pragma once
#include <cstdint>

#include "shell/platform/sound/game_sound_tables.h"

constexpr int kSeVoices = 24;
constexpr int32_t kSeGameBankCapacity = 1887436;
constexpr int32_t kSeCommonBankCapacity = 307200;

enum SeBank : int32_t { kSeBankCommon = 0, kSeBankGame = 1, kSeBankNone = 2 };
enum SeVoiceState : int32_t { kSeVoiceFree = 0, kSeVoiceKeyedOn = 1, kSeVoiceSounding = 2 };
enum SeFadeMode : int32_t { kSeFadeNone = 0, kSeFadeIn = 1, kSeFadeOut = 2 };

struct SeVoice {
    int32_t effect;  // -1 = none
    int32_t state;   // SeVoiceState
    int32_t level;   // current mixer-core volume while fading
    int32_t bank;    // SeBank
    int32_t fade_mode;
    float fade_step;
};

// The shell's common bank: 12 menu sounds.
extern const SeBankEntry kCommonSeBank[];
extern const int32_t kCommonSeBankCount;
extern const char* const kCommonSePath;

int se_init();
int se_play(int id);
int se_play_on_voice(int voice, int id);
int se_play_common_on_voice(int voice, int id);
int se_voice_busy(int voice);
int se_is_playing(int id);
int se_free_voice();
int se_voice_release(int voice);
int se_stop_voice(int voice);
int se_stop_effect(int id);
void se_stop_all_voices();
// mode kSeFadeIn or kSeFadeOut; `frames` counts 256-frame mixer blocks.
void se_voice_fade(int voice, int frames, int mode);
void se_set_volume(int volume);
void se_set_volume_direct(int volume);
void se_voice_update();
void se_shutdown();
void se_kill_thread();

// Views for the sound API, the platform layer and tests.
int se_output_volume();
bool se_initialised();
const SeVoice& se_voice(int voice);
// Bytes read into a bank image at start-up (0 when its file was missing or
// larger than the image).
int32_t se_bank_loaded(int bank);
