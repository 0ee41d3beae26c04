// FENNIMOR's sound bank file, generated: the shared square-wave bank, one
// pitch per tone, each sample at the module's sample offset.
#include "games/fennimor/data/sound_bank.h"

#include "games/fennimor/data/sound_tables.h"
#include "tools/testdisc/square_bank.h"

namespace fennimor {
namespace {

constexpr uint8_t kCentrePan = 64;
constexpr uint32_t kPrograms = 1;

static_assert(testdisc::kSquareBankBodyAt == bank_body_at(kPrograms));

}  // namespace

std::vector<uint8_t> sound_bank_file() {
    testdisc::SquareBank bank{kBankTones, kCentrePan, kBankTones * kBankSampleBytes, {}};
    const GameSoundTables& tables = sound_tables();
    for (int n = 0; n < kBankTones && n < tables.sample_offset_count; ++n)
        bank.samples.push_back({static_cast<uint32_t>(tables.sample_offsets[n]), kBankSampleBytes, 24 + 4 * n});
    return testdisc::square_bank(bank);
}

}  // namespace fennimor
