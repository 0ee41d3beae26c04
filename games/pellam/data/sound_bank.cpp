// PELLAM's sound bank image, generated once: the shared square-wave bank
// with one pitch per sample, at the module's sample offsets.
#include "games/pellam/data/sound_bank.h"

#include <vector>

#include "games/pellam/data/sound_tables.h"
#include "tools/testdisc/square_bank.h"

namespace pellam {
namespace {

constexpr uint8_t kCentrePan = 65;         // the platform layer's centre
constexpr int kBodyBytes = 0x2FB50 + 352;  // the last sample's offset and size

static_assert(testdisc::kSquareBankBodyAt == kBankToneTable + kBankTonesPerProgram * kBankToneBytes + kBankSampleTableEntries * 2);

std::vector<uint8_t> build() {
    testdisc::SquareBank bank{kBankTones, kCentrePan, kBodyBytes, {}};
    const GameSoundTables& tables = sound_tables();
    for (int n = 0; n < kBankSamples && n < tables.sample_offset_count; ++n) {
        const int32_t begin = tables.sample_offsets[n];
        const int32_t end = n + 1 < tables.sample_offset_count ? tables.sample_offsets[n + 1] : kBodyBytes;
        bank.samples.push_back({static_cast<uint32_t>(begin), static_cast<uint32_t>(end - begin), 40 + 6 * n});
    }
    return testdisc::square_bank(bank);
}

const std::vector<uint8_t>& image() {
    static const std::vector<uint8_t> built = build();
    return built;
}

}  // namespace

const uint8_t* sound_bank_image() { return image().data(); }
uint32_t sound_bank_size() { return static_cast<uint32_t>(image().size()); }
uint32_t sound_bank_body_offset() { return testdisc::kSquareBankBodyAt; }

}  // namespace pellam
