// What the sound and pad tests share: a saved options block of the test's
// own, the work block and the words these parts read put back after every
// test, and a console run with the module's sound started on the test disc
// (the effect bank of 57 effects over the test disc's samples).
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/audio/music_testhooks.h"
#include "console/audio/sas_testhooks.h"
#include "console/graphics/display.h"
#include "console/kernel/kernel_testhooks.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/shell/game_interface.h"
#include "games/mira2/objects/ending/staff_roll.h"
#include "games/mira2/framework/sound/sound.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/sound/sound_tables.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/tests/support/sound_tables_use.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/startup/system_modules.h"
#include "testing/fake_game/fake_sound_tables.h"
#include "testing/harness/run_console.h"

namespace mira2_test {

constexpr int kSaveImageBytes = 1664;

class SoundPadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_state_ = new mira2::GameState(mira2::game_state);
        saved_image_ = mira2::save_image;
        saved_track_ = mira2::music_track;
        saved_roll_ = mira2::roll_running;
        std::memcpy(saved_extra_, mira2::extra_button_table, sizeof saved_extra_);
        std::memcpy(saved_ports_, mira2::port_buffers, sizeof saved_ports_);
        std::memcpy(saved_records_, mira2::pad_records, sizeof saved_records_);

        std::memset(static_cast<void*>(&mira2::game_state), 0, sizeof mira2::game_state);
        mira2::request_rings_reset();
        std::memset(image_, 0, sizeof image_);
        image_[mira2::kSaveMusicVolume] = image_[mira2::kSaveEffectVolume] = 8;
        mira2::save_image = reinterpret_cast<mira2::SaveImage*>(image_);
        mira2::music_track = -1;
        mira2::roll_running = 0;
        std::memset(mira2::extra_button_table, 0, sizeof mira2::extra_button_table);
        std::memset(mira2::port_buffers, 0xFF, sizeof mira2::port_buffers);
        std::memset(mira2::pad_records, 0, sizeof mira2::pad_records);
    }

    void TearDown() override {
        mira2::game_state = *saved_state_;
        delete saved_state_;
        mira2::save_image = saved_image_;
        mira2::music_track = saved_track_;
        mira2::roll_running = saved_roll_;
        std::memcpy(mira2::extra_button_table, saved_extra_, sizeof saved_extra_);
        std::memcpy(mira2::port_buffers, saved_ports_, sizeof saved_ports_);
        std::memcpy(mira2::pad_records, saved_records_, sizeof saved_records_);
    }

    // The body in a console run on the test disc, the module's sound started
    // with the options block's volumes and the console's logs kept.
    void run_with_sound(const std::function<void()>& body) {
        build_tables();
        console::RunConfig c = harness::test_config();
        c.disc_dir = harness::test_disc_dir();
        const console::RunResult r = harness::run_console(c, [&] {
            console::test::keep_logs(true);
            load_system_modules();
            game_interface_attach();
            mira2::sound_tables_use(&tables_);
            mira2::sound_init();
            ASSERT_GT(se_bank_loaded(kSeBankGame), 0);
            body();
            mira2::sound_effect_command(215);
            mira2::sound_tables_use(nullptr);
            game_interface_detach();
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }

    // The key-ons the mixer logged on a voice since the logs were cleared.
    static int key_ons(int voice) { return count("key_on", voice); }
    static int key_offs(int voice) { return count("key_off", voice); }
    static int count(const std::string& call, int voice) {
        int n = 0;
        for (const console::test::SasVoiceEvent& e : console::test::sas_voice_log())
            if (e.call == call && e.voice == voice) ++n;
        return n;
    }
    // Music tracks started since the logs were cleared.
    static int tracks_started() {
        int n = 0;
        for (const console::test::MusicLogEntry& e : console::test::music_log())
            if (e.call == "set_data") ++n;
        return n;
    }
    // The track the music thread takes up, within a second.
    static int track_taken_up() {
        for (int i = 0; i < 60 && bgm_thread_track() < 0; ++i) console::display::WaitVblankStart();
        return bgm_thread_track();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) console::display::WaitVblankStart();
    }

    alignas(mira2::SaveImage) uint8_t image_[kSaveImageBytes];

private:
    // 57 effects, each the test disc's samples in turn; the test disc's
    // music tracks, each looping on its own, so a track plays until stopped.
    void build_tables() {
        tables_ = fake_game::sound_tables();
        for (int i = 0; i < mira2::kEffectCount; ++i) effects_[i] = tables_.se_entries[i % tables_.se_entry_count];
        tables_.se_entries = effects_;
        tables_.se_entry_count = mira2::kEffectCount;
        for (int i = 0; i < kTracks && i < tables_.bgm_track_count; ++i) {
            tracks_[i] = tables_.bgm_tracks[i];
            tracks_[i].loop = 1;
            tracks_[i].next = -1;
        }
        tables_.bgm_tracks = tracks_;
        tables_.bgm_track_count = tables_.bgm_track_count < kTracks ? tables_.bgm_track_count : kTracks;
    }

    static constexpr int kTracks = 20;  // 0-19: every track a music request reaches
    BgmTrack tracks_[kTracks]{};

    GameSoundTables tables_{};
    SeBankEntry effects_[mira2::kEffectCount]{};
    mira2::GameState* saved_state_ = nullptr;
    mira2::SaveImage* saved_image_ = nullptr;
    int32_t saved_track_ = -1;
    uint8_t saved_roll_ = 0;
    int32_t saved_extra_[3][4]{};
    uint8_t saved_ports_[mira2::kPorts][mira2::kPortBufferBytes]{};
    mira2::PadRecord saved_records_[mira2::kPorts * mira2::kPortSlots]{};
};

}  // namespace mira2_test
