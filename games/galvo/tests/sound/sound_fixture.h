// What the sound tests share: the sound and music state, the bank slots, the
// options they read and the side buffers bank files are staged in saved and
// put back, and synthetic bank files.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/pads/sound_banks.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/bgm.h"
#include "testing/harness/run_console.h"

namespace galvo {

// A bank header of `programs` blocks; block i's tones carry program number
// `number(i)` and sample number `sample(i, tone)`.
template <class Number, class Sample>
std::vector<uint8_t> bank_header(int programs, int master, Number number, Sample sample) {
    std::vector<uint8_t> h(size_t(kBankToneTable + programs * kBankProgramBytes), 0);
    h[kBankProgramCount] = uint8_t(programs);
    h[kBankMasterVolume] = uint8_t(master);
    for (int i = 0; i < programs; ++i)
        for (int t = 0; t < kBankTonesPerProgram; ++t) {
            uint8_t* r = &h[size_t(kBankToneTable + i * kBankProgramBytes + t * kBankToneBytes)];
            r[2] = 100;  // volume
            r[3] = 64;   // pan
            r[5] = uint8_t(t);      // fine tune
            r[6] = uint8_t(60 + i); // note
            r[kToneProgram] = uint8_t(number(i));
            const int s = sample(i, t);
            r[kToneSample] = uint8_t(s);
            r[kToneSample + 1] = uint8_t(s >> 8);
        }
    return h;
}

// A bank file: the two lengths, a spare word, the entry table and the
// program area, each padded to whole words.
inline std::vector<uint8_t> bank_file(const std::vector<SoundBankEntry>& entries, const std::vector<uint8_t>& area) {
    const auto put = [](std::vector<uint8_t>& f, uint32_t w) {
        for (int i = 0; i < 4; ++i) f.push_back(uint8_t(w >> (8 * i)));
    };
    std::vector<uint8_t> f;
    put(f, uint32_t(entries.size() * 4));
    put(f, uint32_t(area.size()));
    put(f, 0);
    for (const SoundBankEntry& e : entries) f.insert(f.end(), {e.bank, e.program, e.tone, e.spare});
    f.insert(f.end(), area.begin(), area.end());
    while (f.size() % 4) f.push_back(0);
    return f;
}

// Slot 0 and slot 1 loaded as the common banks of the standard set (kinds
// 5 and 6): every entry c names program c % 6, tone c % 16; block i's tone t
// has sample number 1 + 16 i + t.
inline void load_common_sound_banks() {
    const auto area = bank_header(6, 127, [](int i) { return i; }, [](int i, int t) { return 1 + 16 * i + t; });
    std::vector<SoundBankEntry> e0, e1;
    for (int c = 0; c < kSlot0Entries; ++c) e0.push_back({0, uint8_t(c % 6), uint8_t(c % 16), 0});
    for (int c = 0; c < kSlot1Entries; ++c) e1.push_back({0, uint8_t(c % 6), uint8_t(c % 16), 0});
    const auto f0 = bank_file(e0, area), f1 = bank_file(e1, area);
    ASSERT_EQ(sound_bank_take(0, f0.data(), int32_t(f0.size()), 5), 0);
    ASSERT_EQ(sound_bank_take(1, f1.data(), int32_t(f1.size()), 6), 0);
    sound_state.set_byte[0] = sound_state.set_byte[1] = 0x11;
    sound_state.prev_set_byte = 0x11;
}

// The used queue entries in queue order.
inline std::vector<SoundQueueEntry> queued_sounds() {
    std::vector<SoundQueueEntry> q;
    for (const SoundQueueEntry& e : sound_state.queue)
        if (e.used) q.push_back(e);
    return q;
}

// The number of queued entries of one effect code.
inline int queued_effects(int16_t code) {
    int n = 0;
    for (const SoundQueueEntry& e : queued_sounds()) n += e.code == code ? 1 : 0;
    return n;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_sound_ = sound_state;
        saved_music_ = music_state;
        saved_options_ = engine_records.current_options;
        saved_kind_ = play_kind;
        saved_sub_ = play_sub_kind;
        saved_special_ = run_state.special_stage;
        saved_volume_ = bgm_stored_volume();
        saved_sides_ = std::make_unique<SideBuffers>();
        std::memcpy(saved_sides_->bytes, side_graphics, sizeof side_graphics);
        sound_state_reset();
        std::memset(&engine_records.current_options, 0, sizeof engine_records.current_options);
        play_kind = play_sub_kind = run_state.special_stage = 0;
    }
    void TearDown() override {
        psx_voice_key_off_all();  // the shell's voices free again
        engine_sound_banks_reset();
        sound_state = saved_sound_;
        music_state = saved_music_;
        engine_records.current_options = saved_options_;
        play_kind = saved_kind_;
        play_sub_kind = saved_sub_;
        run_state.special_stage = saved_special_;
        bgm_set_volume(saved_volume_);
        std::memcpy(side_graphics, saved_sides_->bytes, sizeof side_graphics);
    }

    static void load_common_banks() { load_common_sound_banks(); }

    // Runs the body on the console: a music start asks the shell's music
    // player, which starts its thread there; the music is stopped after it.
    static void on_console(const std::function<void()>& body) {
        const auto r = harness::run_console([&] {
            body();
            bgm_stop();  // no track left playing for the next test
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }

    static std::vector<SoundQueueEntry> queued() { return queued_sounds(); }

private:
    SoundState saved_sound_;
    MusicState saved_music_;
    EngineOptionBlock saved_options_;
    uint8_t saved_kind_ = 0, saved_sub_ = 0, saved_special_ = 0;
    int saved_volume_ = 0;
    struct SideBuffers {
        uint8_t bytes[sizeof side_graphics];
    };
    std::unique_ptr<SideBuffers> saved_sides_;
};

}  // namespace galvo
