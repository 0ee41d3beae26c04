// A sound bank of our own in the earlier console's bank layout ("pBAV",
// version 7), for the modules whose sound comes as sampled tones: the 32-byte
// header, 128 program records of 16 bytes, the 16 tone records of program 0
// (tone t plays sample t + 1 at full volume in the centre), the table of 256
// sample sizes / 8, then the body, each sample a square wave in 4-bit ADPCM
// blocks of its own pitch.
#pragma once
#include <cstdint>
#include <vector>

namespace testdisc {

// Where the body of a one-program bank begins.
constexpr uint32_t kSquareBankBodyAt = 32 + 128 * 16 + 16 * 32 + 256 * 2;

struct SquareBankSample {
    uint32_t offset;  // in the body
    uint32_t bytes;   // a whole number of 16-byte blocks
    int period;       // samples a cycle
};

struct SquareBank {
    int tones;           // of program 0, at most 16
    uint8_t centre_pan;  // the pan the module's platform layer takes as the centre
    uint32_t body_bytes;
    std::vector<SquareBankSample> samples;  // sample n + 1 of the bank
};

std::vector<uint8_t> square_bank(const SquareBank& bank);

// A square wave of `period` samples as ADPCM blocks of 16 bytes (filter 0,
// nibbles +4 and -4 at shift 10), the last block with the end flag.
void adpcm_square_wave(uint8_t* out, uint32_t bytes, int period);

}  // namespace testdisc
