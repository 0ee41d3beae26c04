// The mixer state shared by the mixer's start-up and thread (se_mixer.cpp) and
// its voice calls (se_mixer_voices.cpp).
#pragma once
#include <cstdint>

#include "shell/platform/sound/se_mixer.h"

constexpr int kSeChannel = 0;
constexpr int kSeBlockFrames = 256;

struct SeMixerState {
    SeVoice voices[kSeVoices];
    int32_t initialised;
    int32_t stop;
    int32_t output_volume;
    int32_t thread_id;
    int32_t loaded[2];  // bytes in the common (0) and game (1) images
};

SeMixerState& se_state();
uint8_t* se_bank_image(int bank);
void se_voices_clear();
