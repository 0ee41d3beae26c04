// FENNIMOR's sound bank file, generated.
#include "games/fennimor/data/sound_bank.h"

#include "games/fennimor/data/sound_tables.h"

namespace fennimor {
namespace {

constexpr uint8_t kFullVolume = 127;
constexpr uint8_t kCentrePan = 64;
constexpr uint32_t kAdpcmBlock = 16;
constexpr uint32_t kPrograms = 1;

void put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void put32(uint8_t* p, uint32_t v) {
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}

}  // namespace

void adpcm_square_wave(uint8_t* out, uint32_t bytes, int period) {
    int sample = 0;
    for (uint32_t at = 0; at + kAdpcmBlock <= bytes; at += kAdpcmBlock) {
        uint8_t* block = out + at;
        block[0] = 2;  // shift 12 - 10, filter 0
        block[1] = at + 2 * kAdpcmBlock > bytes ? 1 : 0;
        for (int i = 0; i < 14; ++i) {
            uint8_t pair = 0;
            for (int half = 0; half < 2; ++half, ++sample) {
                const uint8_t nibble = (sample % period) < period / 2 ? 0x4 : 0xC;
                pair = static_cast<uint8_t>(pair | nibble << (4 * half));
            }
            block[2 + i] = pair;
        }
    }
}

std::vector<uint8_t> sound_bank_file() {
    const uint32_t body_at = bank_body_at(kPrograms);
    const uint32_t body_bytes = kBankTones * kBankSampleBytes;
    std::vector<uint8_t> bank(body_at + body_bytes, 0);
    uint8_t* h = bank.data();
    h[0] = 'p', h[1] = 'B', h[2] = 'A', h[3] = 'V';
    put32(h + 4, 7);  // version
    put32(h + 12, static_cast<uint32_t>(bank.size()));
    put16(h + 18, kPrograms);
    put16(h + 20, kBankTones);
    put16(h + 22, kBankTones);  // samples
    h[24] = kFullVolume;        // master volume
    h[25] = kCentrePan;
    uint8_t* program = h + kBankHeaderBytes;
    program[0] = kBankTones;
    program[1] = kFullVolume;
    program[4] = kCentrePan;
    for (int t = 0; t < kBankTones; ++t) {
        uint8_t* tone = h + kBankToneTableAt + t * kBankToneBytes;
        tone[2] = kFullVolume;
        tone[3] = kCentrePan;
        tone[4] = 60;  // centre note
        tone[7] = 127;
        put16(tone + 20, 0);                                   // program number
        put16(tone + 22, static_cast<uint32_t>(t + 1));        // sample number
    }
    uint8_t* sizes = h + body_at - kBankSampleTableBytes;
    const GameSoundTables& tables = sound_tables();
    for (int n = 0; n < kBankTones && n < tables.sample_offset_count; ++n) {
        put16(sizes + 2 * (n + 1), kBankSampleBytes / 8);
        adpcm_square_wave(h + body_at + tables.sample_offsets[n], kBankSampleBytes, 24 + 4 * n);
    }
    return bank;
}

}  // namespace fennimor
