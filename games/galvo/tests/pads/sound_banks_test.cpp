// The engine's bank registration and key-on: program maps, the common banks'
// program shift, effect ids by bank kind, and banks whose bytes do not hold
// what their header claims.
#include "games/galvo/tests/sound/sound_fixture.h"

namespace galvo {
namespace {

// Block i holds program number i; its tone t has sample number 1 + i + t.
std::vector<uint8_t> plain_bank(int programs) {
    return bank_header(programs, 127, [](int i) { return i; }, [](int i, int t) { return 1 + i + t; });
}

TEST_F(SoundTest, BankKindsGiveTheirEffectIds) {
    struct Case {
        int32_t kind, program, tone, effect;
    };
    const Case kCases[] = {
        {2, 0, 0, 73},        // sample 1 in a kind-2 bank
        {6, 1, 0, 134 + 3},   // kind 6: program 1 plays program 3
        {6, 3, 0, 134 + 3},   // ... and program 3 stays 3
        {6, 0, 0, 134 + 2},
        {1, 2, 0, 32 + 4},    // kind 1 shifts as kind 6 does
        {1, 3, 1, 32 + 4},
        {5, 1, 0, 102 + 1},   // other kinds keep the program
        {0, 0, 0, 0},
        {3, 4, 2, 88 + 6},
        {4, 0, 15, 97 + 15},
        {7, 2, 0, 168 + 2},
    };
    const auto bank = plain_bank(6);
    for (const Case& c : kCases) {
        ASSERT_EQ(engine_sound_bank_register(bank.data(), 1, c.kind, int32_t(bank.size())), 1);
        EXPECT_EQ(engine_tone_effect(1, c.program, c.tone), c.effect) << "kind " << c.kind << " program " << c.program;
        engine_voice_key_on(4, 1, c.program, c.tone, 0, 0, 127, 127);
        EXPECT_EQ(engine_voice_effect(4), c.effect) << "kind " << c.kind;
    }
}

TEST_F(SoundTest, ProgramMapFollowsTheFirstToneOfEachBlock) {
    // Blocks 0-2 hold programs 9, 4 and 9 again: the later block wins.
    const auto bank = bank_header(3, 127, [](int i) { return i == 1 ? 4 : 9; }, [](int i, int) { return 10 + i; });
    ASSERT_EQ(engine_sound_bank_register(bank.data(), 0, 5, int32_t(bank.size())), 0);
    EXPECT_EQ(engine_sound_bank(0).program_map[9], 2);
    EXPECT_EQ(engine_sound_bank(0).program_map[4], 1);
    EXPECT_EQ(engine_tone_effect(0, 9, 0), 102 + 12 - 1);
    EXPECT_EQ(engine_tone_effect(0, 4, 0), 102 + 11 - 1);
    EXPECT_EQ(engine_tone_effect(0, 0, 0), -1) << "a program no block holds plays nothing";
}

// Indices from the bank's bytes: program numbers past the 128-entry map, a
// program count past the bank's bytes, keyed programs and tones outside
// their ranges, sample number 0, voices past 24 and unknown slots.
TEST_F(SoundTest, BanksAndKeysOutsideTheirRangesPlayNothing) {
    auto bank = bank_header(4, 127, [](int i) { return i == 2 ? 200 : i; }, [](int i, int t) { return i + t; });
    bank[kBankProgramCount] = 250;  // claims far more blocks than the bytes hold
    ASSERT_EQ(engine_sound_bank_register(bank.data(), 0, 5, int32_t(bank.size())), 0);
    EXPECT_EQ(engine_sound_bank(0).blocks, 4);
    for (int p = 0; p < kBankPrograms; ++p) {
        if (p == 0 || p == 1 || p == 3) continue;
        EXPECT_EQ(engine_sound_bank(0).program_map[p], kNoProgram) << p;
    }
    struct Key {
        int32_t voice, slot, program, tone;
    };
    const Key kNothing[] = {
        {0, 0, 0, 0},    // sample number 0
        {0, 0, 2, 1},    // program 2's block claims program 200: unmapped
        {0, 0, 128, 1},  {0, 0, -1, 1}, {0, 0, 1, 16}, {0, 0, 1, -1},
        {24, 0, 1, 1},   {-1, 0, 1, 1}, {0, 2, 1, 1},  {0, -1, 1, 1},
        {0, 1, 1, 1},    // slot 1 holds nothing
    };
    for (const Key& k : kNothing) {
        engine_voice_key_on(k.voice, k.slot, k.program, k.tone, 0, 0, 127, 127);
        EXPECT_EQ(engine_voice_key_ons(), 0) << "voice " << k.voice << " slot " << k.slot << " program " << k.program
                                             << " tone " << k.tone;
    }
    engine_voice_key_on(0, 0, 1, 1, 0, 0, 127, 127);
    EXPECT_EQ(engine_voice_effect(0), 102 + 2 - 1);
    // A header too short for its own fields maps nothing; kinds and slots
    // outside their ranges are refused.
    EXPECT_EQ(engine_sound_bank_register(bank.data(), 0, 5, 20), 0);
    EXPECT_EQ(engine_tone_effect(0, 1, 1), -1);
    EXPECT_EQ(engine_sound_bank_register(bank.data(), 0, 8, int32_t(bank.size())), -1);
    EXPECT_EQ(engine_sound_bank_register(bank.data(), 2, 5, int32_t(bank.size())), -1);
    EXPECT_EQ(engine_sound_bank_register(nullptr, 0, 5, 100), -1);
}

TEST_F(SoundTest, BankFilesFillTheirSlotOrLeaveItEmpty) {
    const auto area = plain_bank(6);
    ASSERT_EQ(area.size(), size_t(kProgramAreaBytes)) << "six programs fill the program area";
    std::vector<SoundBankEntry> entries(40, SoundBankEntry{0, 1, 2, 0});
    const auto file = bank_file(entries, area);
    ASSERT_EQ(sound_bank_take(0, file.data(), int32_t(file.size()), 5), 0);
    EXPECT_EQ(sound_state.slot0_entries[31].program, 1) << "slot 0 takes its 32 entries of the 40";
    EXPECT_EQ(sound_state.program_bytes[0], kProgramAreaBytes);
    EXPECT_EQ(engine_tone_effect(0, 1, 2), 102 + 4 - 1);

    struct Bad {
        const char* what;
        std::vector<uint8_t> file;
    };
    auto long_part1 = bank_file(entries, bank_header(7, 127, [](int i) { return i; }, [](int, int) { return 1; }));
    auto past_end = file;
    past_end[4] = 0xFF;  // part 1 longer than the file
    auto negative = file;
    negative[3] = 0x80;
    auto cut = file;
    cut.resize(cut.size() - 8);
    const Bad kBad[] = {{"part 1 past the program area", long_part1},
                        {"part 1 past the file", past_end},
                        {"negative part 0", negative},
                        {"cut short", cut},
                        {"head only", std::vector<uint8_t>(8, 0)}};
    for (const Bad& b : kBad) {
        ASSERT_EQ(sound_bank_take(0, file.data(), int32_t(file.size()), 5), 0);
        EXPECT_EQ(sound_bank_take(0, b.file.data(), int32_t(b.file.size()), 5), -1) << b.what;
        EXPECT_EQ(sound_state.program_bytes[0], 0) << b.what;
        EXPECT_EQ(engine_tone_effect(0, 1, 2), -1) << b.what;
        EXPECT_EQ(sound_state.slot0_entries[0].program, 0) << b.what;
    }
}

TEST_F(SoundTest, VoiceStatusAndReleaseByMask) {
    const auto bank = plain_bank(2);
    ASSERT_EQ(engine_sound_bank_register(bank.data(), 0, 0, int32_t(bank.size())), 0);
    engine_voice_key_on(5, 0, 0, 0, 0, 0, 127, 127);  // effect 0
    engine_voice_key_on(23, 0, 0, 1, 0, 0, 127, 127); // effect 1
    const auto status = [] {
        uint8_t s[kSoundVoices];
        std::memset(s, 7, sizeof s);
        voice_status_get(s);
        return std::vector<uint8_t>(s, s + kSoundVoices);
    };
    std::vector<uint8_t> expected(kSoundVoices, 0);
    expected[5] = expected[23] = 1;
    EXPECT_EQ(status(), expected);
    voice_release_mask(0, (1u << 5) | (1u << 7) | 0xFF000000u);  // bits past voice 23 touch nothing
    expected[5] = 0;
    EXPECT_EQ(status(), expected);
    voice_release_mask(0, 1u << 23);
    EXPECT_EQ(status(), std::vector<uint8_t>(kSoundVoices, 0));
}

}  // namespace
}  // namespace galvo
