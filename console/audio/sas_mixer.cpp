/*
 * Each call to mix turns pending key-ons into running voices, then for every frame steps a voice's
 * envelope, interpolates between two decoded samples and adds the scaled result to a 32-bit stereo
 * accumulator that is clamped to 16 bits at the end. Samples come one at a time from fetch, which
 * decodes a new ADPCM block when the previous one is used up. Key calls only change voice state,
 * so they take effect in the next mix.
 */
#include "console/audio/sas_mixer.h"

#include <algorithm>

namespace console::sas {

namespace {

constexpr int64_t kFull = 0x40000000;
constexpr int64_t kSustainLevel = kFull / 2;

}  // namespace

CMixer::CMixer(int voices, int grain)
    : voices_(static_cast<size_t>(voices)),
      grain_(grain),
      end_flags_(voices >= 32 ? 0xFFFFFFFFu : (1u << voices) - 1),
      accumulator_(static_cast<size_t>(grain) * 2) {}

void CMixer::key_on(int v) {
    voices_[v].start_pending = true;
    end_flags_ &= ~(1u << v);
}

void CMixer::key_off(int v) {
    Voice& voice = voices_[v];
    voice.start_pending = false;
    // An idle voice stays idle; moved to Release it would report a second end in the next mix.
    if (voice.phase != Phase::Idle) voice.phase = Phase::Release;
}

void CMixer::start(Voice& v) {
    v.start_pending = false;
    v.phase = Phase::Attack;
    v.envelope = 0;
    v.next_block = 0;
    v.loop_block = 0;
    v.last_flags = 0;
    v.history = {};
    // A position at the block's end makes the first fetch decode block 0.
    v.decoded_pos = adpcm::kBlockSamples;
    v.fraction = 0;
    v.current = 0;
    v.following = 0;
    v.data_done = false;
    // Prime the two samples the interpolation works between.
    if (!fetch(v, &v.current)) {
        v.phase = Phase::Idle;  // no data at all: ends in its first block
        return;
    }
    if (!fetch(v, &v.following)) v.data_done = true;
}

// The next sample of the voice's data; false at its end.
bool CMixer::fetch(Voice& v, int16_t* sample) {
    if (v.decoded_pos == adpcm::kBlockSamples) {
        const int blocks = v.size / adpcm::kBlockBytes;
        const bool flagged_end = (v.last_flags & adpcm::kFlagEnd) != 0;
        if (flagged_end || v.next_block >= blocks) {
            // The voice's own loop setting repeats at either kind of end, the block's loop flag
            // only together with the end flag.
            const bool repeat = v.loop || (flagged_end && (v.last_flags & adpcm::kFlagLoop));
            // With no whole block, loop_block 0 is already out of range, so a looping voice ends
            // instead of reading past its data.
            if (!repeat || v.loop_block >= blocks) return false;
            v.next_block = v.loop_block;
        }
        const uint8_t* block = v.address + v.next_block * adpcm::kBlockBytes;
        v.last_flags = adpcm::decode_block(block, v.decoded, v.history);
        // Without a marked block loop_block stays 0 and the whole sample repeats.
        if (v.last_flags & adpcm::kFlagLoopStart) v.loop_block = v.next_block;
        ++v.next_block;
        v.decoded_pos = 0;
    }
    *sample = v.decoded[v.decoded_pos++];
    return true;
}

void CMixer::stop(int index) {
    voices_[index].phase = Phase::Idle;
    ended_last_ |= 1u << index;
}

void CMixer::mix(int16_t* out) {
    std::fill(accumulator_.begin(), accumulator_.end(), 0);
    ended_last_ = 0;
    for (int index = 0; index < voices(); ++index) {
        Voice& v = voices_[index];
        if (v.start_pending) {
            start(v);
            if (v.phase == Phase::Idle) ended_last_ |= 1u << index;
        }
        if (v.phase == Phase::Idle) continue;
        // A voice that is not dry adds silence but still advances and ends on time.
        const int64_t left = v.dry ? v.left : 0;
        const int64_t right = v.dry ? v.right : 0;
        for (int f = 0; f < grain_ && v.phase != Phase::Idle; ++f) {
            switch (v.phase) {
                case Phase::Attack:
                    v.envelope += v.attack;
                    if (v.envelope >= kFull) v.envelope = kFull, v.phase = Phase::Decay;
                    break;
                case Phase::Decay:
                    v.envelope -= v.decay;
                    if (v.envelope <= kSustainLevel) v.envelope = kSustainLevel, v.phase = Phase::Sustain;
                    break;
                case Phase::Sustain:
                    v.envelope = std::max<int64_t>(0, v.envelope - v.sustain);
                    break;
                case Phase::Release:
                    v.envelope -= v.release;
                    break;
                case Phase::Idle:
                    break;
            }
            // Tested before mixing, so a negative envelope never scales a sample.
            if (v.phase == Phase::Release && v.envelope <= 0) {
                stop(index);
                break;
            }
            const int32_t a = v.current, b = v.following;
            // With a = 100, b = 200 and fraction 1024 this gives 125. The product stays below
            // 2^28, so 32 bits are enough.
            const int64_t s = a + (((b - a) * static_cast<int32_t>(v.fraction)) >> 12);
            const int64_t shaped = (s * v.envelope) >> 30;
            accumulator_[2 * f] += static_cast<int32_t>((shaped * left) >> 12);
            accumulator_[2 * f + 1] += static_cast<int32_t>((shaped * right) >> 12);
            v.fraction += static_cast<uint32_t>(v.pitch);
            // Pitch 8192 moves two samples per frame; 2048 holds each for two frames.
            while (v.fraction >= 4096) {
                v.fraction -= 4096;
                v.current = v.following;
                if (v.data_done) {
                    // The last decoded sample has been played: the sample is over.
                    stop(index);
                    break;
                }
                if (!fetch(v, &v.following)) {
                    v.data_done = true;
                    // The last sample fades towards zero before the voice stops.
                    v.following = 0;
                }
            }
        }
    }
    for (size_t i = 0; i < accumulator_.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(accumulator_[i], -32768, 32767));
    uint32_t idle = 0;
    for (int index = 0; index < voices(); ++index)
        if (voices_[index].phase == Phase::Idle && !voices_[index].start_pending) idle |= 1u << index;
    end_flags_ |= ended_last_ | idle;
}

}  // namespace console::sas
