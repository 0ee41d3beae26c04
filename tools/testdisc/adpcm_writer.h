// Encodes 16-bit mono PCM into the sound mixer's 4-bit ADPCM blocks (16 bytes
// each: shift/filter, flags, 14 data bytes of 28 samples), choosing per block
// the filter and shift that keep the decoded samples closest to the input.
#pragma once
#include <cstdint>
#include <vector>

namespace testdisc {

struct AdpcmOptions {
    bool loop = false;  // flag the first block as loop start and the last as end + loop
};

// The samples are padded with zeros to a whole number of blocks; the last
// block carries the end flag. An empty input gives one silent end block.
std::vector<uint8_t> encode_adpcm(const std::vector<int16_t>& samples, const AdpcmOptions& options = {});

// A sine tone of `samples` samples, `period` samples per cycle, peak `amplitude`.
std::vector<int16_t> tone(int samples, int period, int amplitude);

}  // namespace testdisc
