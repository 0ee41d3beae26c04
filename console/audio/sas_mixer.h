// The mixing engine behind the sound mixer's calls: voices that decode ADPCM
// in place, resample by pitch, follow a simple envelope and add up into one
// stereo block. No checks of modules or console addresses here (sas.cpp does
// them), so the engine can also be measured on its own.
#pragma once
#include <cstdint>
#include <vector>

#include "console/audio/adpcm.h"

namespace console::sas {

class CMixer {
public:
    enum class Phase { Idle, Attack, Decay, Sustain, Release };

    struct Voice {
        const uint8_t* address = nullptr;
        int size = 0;
        bool loop = false;
        int pitch = 4096;
        int32_t attack = 0x40000000, decay = 0, sustain = 0, release = 0x40000000;
        int left = 0, right = 0, effect_left = 0, effect_right = 0;
        bool dry = true, wet = false;

        // Playback.
        Phase phase = Phase::Idle;
        bool start_pending = false;
        int64_t envelope = 0;
        int next_block = 0;
        int loop_block = 0;
        uint8_t last_flags = 0;
        adpcm::History history;
        int16_t decoded[adpcm::kBlockSamples] = {};
        int decoded_pos = adpcm::kBlockSamples;
        uint32_t fraction = 0;      // position between `current` and `following`, in 4096ths
        int16_t current = 0, following = 0;
        bool data_done = false;     // `following` is past the last decoded sample
    };

    // Voices 1..32, grain frames per block.
    CMixer(int voices, int grain);

    int voices() const { return static_cast<int>(voices_.size()); }
    int grain() const { return grain_; }
    Voice& voice(int v) { return voices_[v]; }

    // Starts the voice at the next block and clears its end bit.
    void key_on(int v);
    void key_off(int v);
    uint32_t end_flags() const { return end_flags_; }
    // Voices whose sample or release ended in the last block.
    uint32_t ended_last_block() const { return ended_last_; }
    bool sounding(int v) const { return voices_[v].phase != Phase::Idle; }

    // Mixes one block of grain interleaved stereo frames.
    void mix(int16_t* out);

private:
    bool fetch(Voice& v, int16_t* sample);
    void start(Voice& v);
    void stop(int index);

    std::vector<Voice> voices_;
    int grain_;
    uint32_t end_flags_;
    uint32_t ended_last_ = 0;
    std::vector<int32_t> accumulator_;
};

}  // namespace console::sas
