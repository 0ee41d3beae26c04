// PELLAM's sound bank image, generated: header, tone records, sample offset
// table and a body of square-wave tones.
#include "games/pellam/data/sound_bank.h"

#include <cstring>

#include "games/pellam/data/sound_tables.h"

namespace pellam {
namespace {

constexpr uint8_t kFullVolume = 127;
constexpr uint8_t kCentrePan = 65;   // the platform layer's centre
constexpr int kTableBytes = kBankSampleTableEntries * 2;
constexpr int kHeaderImageBytes = kBankToneTable + kBankTonesPerProgram * kBankToneBytes + kTableBytes;
constexpr int kBodyBytes = 0x2FB50 + 352;  // the last sample's offset and size
constexpr int kAdpcmBlock = 16;

uint8_t g_image[kHeaderImageBytes + kBodyBytes];
bool g_built = false;

void put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void put32(uint8_t* p, uint32_t v) {
    put16(p, v);
    put16(p + 2, v >> 16);
}

// A square wave of the given period (samples) as ADPCM blocks: filter 0,
// shift 10, nibbles +4 and -4; the last block carries the end flag.
void square_wave(uint8_t* out, int bytes, int period) {
    int sample = 0;
    for (int at = 0; at + kAdpcmBlock <= bytes; at += kAdpcmBlock) {
        uint8_t* block = out + at;
        block[0] = 2;  // shift 12 - 10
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

void build() {
    std::memset(g_image, 0, sizeof g_image);
    uint8_t* h = g_image;
    std::memcpy(h, "pBAV", 4);
    put32(h + 4, 7);                        // version
    put32(h + 8, 0);                        // bank id
    put32(h + 12, sizeof g_image);          // total size
    put16(h + 18, 1);                       // programs
    put16(h + 20, kBankTones);              // tones
    put16(h + 22, kBankSamples);            // samples
    h[24] = kFullVolume;                    // master volume
    h[25] = kCentrePan;                     // master pan
    uint8_t* program = h + kBankHeaderBytes;
    program[0] = kBankTones;
    program[1] = kFullVolume;
    program[4] = kCentrePan;
    for (int t = 0; t < kBankTones; ++t) {
        uint8_t* tone = h + kBankToneTable + t * kBankToneBytes;
        tone[2] = kFullVolume;
        tone[3] = kCentrePan;
        tone[4] = 60;                       // centre note
        tone[6] = 0;                        // note range
        tone[7] = 127;
        put16(tone + 20, 0);                // program number
        put16(tone + 22, static_cast<uint32_t>(t + 1));  // sample number
    }
    // Sample table: entry n (n >= 1) is sample n's size / 8.
    const GameSoundTables& tables = sound_tables();
    uint8_t* table = h + kBankToneTable + kBankTonesPerProgram * kBankToneBytes;
    uint8_t* body = g_image + kHeaderImageBytes;
    for (int n = 0; n < kBankSamples && n < tables.sample_offset_count; ++n) {
        const int32_t begin = tables.sample_offsets[n];
        const int32_t end = n + 1 < tables.sample_offset_count ? tables.sample_offsets[n + 1] : kBodyBytes;
        put16(table + 2 * (n + 1), static_cast<uint32_t>((end - begin) / 8));
        square_wave(body + begin, end - begin, 40 + 6 * n);
    }
}

}  // namespace

const uint8_t* sound_bank_image() {
    if (!g_built) {
        build();
        g_built = true;
    }
    return g_image;
}

uint32_t sound_bank_size() { return sizeof g_image; }
uint32_t sound_bank_body_offset() { return kHeaderImageBytes; }

}  // namespace pellam
