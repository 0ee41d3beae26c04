// Our bank files as the test disc's writer lays them out, read by the
// engine: the six files the bank loads name lie under SND/, each is taken
// whole into its slot and registered with its kind, and every entry keys a
// tone whose effect id is its kind's first id (0, 32, 73, 88, 97, 102, 134,
// 168) plus the entry's place among the kind's effects. Loaded from a disc
// by the engine's own bank refresh, every effect code of a set reaches the
// effect player on its voice.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "games/galvo/data/writer/sound_banks.h"
#include "games/galvo/tests/sound/sound_fixture.h"
#include "testing/harness/run_console.h"
#include "tools/testdisc/le_bytes.h"

namespace galvo {
namespace {

using testdisc::get_le32;

constexpr int32_t kFirstEffect[8] = {0, 32, 73, 88, 97, 102, 134, 168};
constexpr int32_t kEffectBankEffects = 200;

// The effects a kind owns: up to the next kind's first id (the last kind to
// the end of the effect bank).
int32_t kind_effects(int32_t kind) {
    return (kind < 7 ? kFirstEffect[kind + 1] : kEffectBankEffects) - kFirstEffect[kind];
}

struct Bank {
    const char* path;
    int32_t slot, kind;
};
// The loads' files: slot 0 by set and index (common, select), slot 1 by set.
constexpr Bank kBanks[] = {
    {"SND/O_COM_1.S00", 0, 5}, {"SND/O_SEL.S00", 0, 7}, {"SND/O_COM_2.S00", 1, 6},
    {"SND/A_COM_1.S00", 0, 0}, {"SND/A_SEL.S00", 0, 2}, {"SND/A_COM_2.S00", 1, 1},
    {"SND/COL_1.S00", 0, 3},  // the extra set's bank
};

const writer::DiscFile* find(const std::vector<writer::DiscFile>& files, const std::string& path) {
    for (const writer::DiscFile& f : files)
        if (f.path == path) return &f;
    return nullptr;
}

TEST_F(SoundTest, EveryBankFileIsTakenAndRegisteredWithItsTonesInTheKindsEffects) {
    const std::vector<writer::DiscFile> files = writer::sound_bank_files();
    EXPECT_EQ(files.size(), std::size(kBanks) + 1) << "and the extra set's sequence file";
    for (const Bank& b : kBanks) {
        SCOPED_TRACE(b.path);
        const writer::DiscFile* f = find(files, b.path);
        ASSERT_NE(f, nullptr);
        const std::vector<uint8_t>& bytes = f->bytes;
        const uint32_t entries = b.slot == 0 ? 32 : 41;
        ASSERT_GE(bytes.size(), 12u);
        EXPECT_EQ(get_le32(bytes, 0), entries * 4) << "part 0: the slot's whole entry table";
        const uint32_t area = get_le32(bytes, 4);
        EXPECT_LE(area, 5152u) << "part 1 fits the program area";
        EXPECT_EQ(bytes.size(), 12 + entries * 4 + ((area + 3) & ~3u)) << "the two parts, word-padded, fill the file";

        ASSERT_EQ(sound_bank_take(b.slot, bytes.data(), int32_t(bytes.size()), b.kind), 0);
        const EngineSoundBank& bank = engine_sound_bank(b.slot);
        EXPECT_EQ(bank.kind, b.kind);
        EXPECT_EQ(bank.blocks, bank.header[18]) << "every program block lies inside the bank";
        EXPECT_GT(int8_t(bank.header[24]), 0) << "master volume";
        const SoundBankEntry* table = b.slot == 0 ? sound_state.slot0_entries : sound_state.slot1_entries;
        const int32_t tones = std::min(int32_t(entries), kind_effects(b.kind));
        std::set<int32_t> effects;
        for (int32_t e = 0; e < int32_t(entries); ++e) {
            SCOPED_TRACE(e);
            const SoundBankEntry& entry = table[e];
            EXPECT_EQ(entry.bank, 0) << "the slot's own bank";
            // The request reads the record at program x 512 + tone x 32 + 2080
            // of the area; the key-on finds it through the program map.
            const int32_t at = entry.program * 512 + entry.tone * 32 + 2080;
            ASSERT_LE(at + 32, sound_state.program_bytes[b.slot]);
            const uint8_t* record = engine_tone_record(b.slot, entry.program, entry.tone);
            EXPECT_EQ(record, sound_state.program_area[b.slot] + at) << "request and key-on read one tone record";
            const int32_t effect = engine_tone_effect(b.slot, entry.program, entry.tone);
            EXPECT_EQ(effect, kFirstEffect[b.kind] + e % tones);
            EXPECT_LT(effect, kEffectBankEffects);
            effects.insert(effect);
            ASSERT_NE(record, nullptr);
            int left = 0, right = 0;
            psx_voice_volume_from_pan(&left, &right, 127, 127, int8_t(bank.header[24]), record);
            EXPECT_GT(left, 0) << "keyed loud enough to hear";
            EXPECT_GT(right, 0);
        }
        EXPECT_EQ(int32_t(effects.size()), tones) << "each tone its own effect";
    }
}

// The extra set's sequence file: a 768-byte table, then a program area that
// slot 1 keeps (no bank is registered on it).
TEST_F(SoundTest, TheSequenceFileFillsTheTableAndSlotOnesProgramArea) {
    const std::vector<writer::DiscFile> files = writer::sound_bank_files();
    const writer::DiscFile* f = find(files, "SND/COL_2.S00");
    ASSERT_NE(f, nullptr);
    const std::vector<uint8_t>& bytes = f->bytes;
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(get_le32(bytes, 0), 768u);
    const uint32_t area = get_le32(bytes, 4);
    EXPECT_LE(area, 5152u);
    EXPECT_EQ(bytes.size(), 12 + 768 + ((area + 3) & ~3u));
    ASSERT_EQ(sound_seq_take(bytes.data(), int32_t(bytes.size())), 0);
    EXPECT_EQ(sound_state.sequence_bytes, 768);
    for (int i = 0; i < 768; ++i) ASSERT_EQ(sound_state.sequence_table[i], uint8_t(i)) << i;
    EXPECT_EQ(sound_state.program_bytes[1], int32_t(area));
    EXPECT_EQ(sound_state.program_area[1][18], 1) << "one block of five tones";
    EXPECT_EQ(engine_sound_bank(1).header, nullptr);
}

// Effect code c's effect in a loaded set: the common banks hold codes 0-31
// in slot 0 and 32-72 in slot 1 (the arranged set's kinds 0 and 1 start at
// ids 0 and 32, so code c keys id c); the select bank codes 0-15 in slot 0.
int32_t expected_effect(int set, bool select, int32_t c) {
    if (select) return set == 0 ? 168 + c : 73 + c % kind_effects(2);
    if (set == 1) return c;
    return c < 32 ? 102 + c : 134 + (c - 32) % kind_effects(6);
}

TEST_F(SoundTest, TheEngineLoadsTheWritersBanksFromTheDiscAndKeysEveryEffectCode) {
    console::RunConfig config = harness::test_config();
    for (const writer::DiscFile& f : writer::sound_bank_files())
        harness::write_file(config.disc_dir + "/QV2/PSX_DATA/" + f.path, f.bytes.data(), f.bytes.size());
    struct Load {
        int set;
        bool select;
        uint8_t set_byte;
        int32_t codes;  // effect codes 0 to codes - 1
    };
    const Load kLoads[] = {{0, false, 0x11, 73}, {0, true, 0x12, 16}, {1, false, 0x21, 73}, {1, true, 0x22, 16}};
    constexpr int32_t kGrab = 66;
    const auto r = harness::run_console(config, [&] {
        for (const Load& l : kLoads) {
            SCOPED_TRACE(std::to_string(l.set) + (l.select ? " select" : " common"));
            engine_records.current_options.bytes[kOptionRemix] = uint8_t(l.set);
            sound_state.set_byte[0] = sound_state.set_byte[1] = 0;
            sound_bank_refresh();
            if (l.select) sound_bank_refresh2();
            ASSERT_EQ(sound_state.set_byte[0], l.set_byte);
            ASSERT_GT(sound_state.program_bytes[0], 0) << "slot 0 loaded";
            ASSERT_GT(sound_state.program_bytes[1], 0) << "slot 1 loaded";
            sound_queue_run();  // the frame that sees the new set
            // Code 66 last: its guard would drop the ordinary codes on voices 22 and 23.
            for (int32_t c = 0; c < l.codes; ++c) {
                if (c == kGrab) continue;
                SCOPED_TRACE(c);
                const int32_t before = engine_voice_key_ons();
                sound_request(c, 0, kSoundVolume);
                sound_queue_run();
                sound_queue_run();
                ASSERT_EQ(engine_voice_key_ons(), before + 1);
                EXPECT_EQ(engine_voice_effect(sound_voice_lookup(c) & 0x7F), expected_effect(l.set, l.select, c));
            }
            if (l.codes <= kGrab) continue;
            const int32_t before = engine_voice_key_ons();
            grab_sound(0);
            sound_queue_run();
            ASSERT_EQ(engine_voice_key_ons(), before + 2) << "code 66 on two voices";
            EXPECT_EQ(engine_voice_effect(23), expected_effect(l.set, false, kGrab));
            EXPECT_EQ(engine_voice_effect(22), expected_effect(l.set, false, kGrab));
            for (int i = 0; i < 4; ++i) sound_queue_run();  // the guard runs out
        }
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    for (const std::string& dir : {config.disc_dir, config.memstick_dir, config.host_dir}) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
}

}  // namespace
}  // namespace galvo
