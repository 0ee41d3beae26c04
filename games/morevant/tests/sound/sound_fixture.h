// The sound layer on the test disc's sound (SE.DAT's 119 effects, BGM.DAT's
// 23 tracks, the bank files), with what a command did read back as a person
// would hear it: the voices keyed on (from the console mixer's log) with the
// effect each plays, the bank number the driver took, the track the music
// thread takes up, the pending music command.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/audio/sas_testhooks.h"
#include "console/graphics/display.h"
#include "console/kernel/kernel_testhooks.h"
#include "games/morevant/data/sound_data.h"
#include "games/morevant/interfaces/option_record.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/sound/sound_driver.h"
#include "games/morevant/port/files/disc_files.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/system_modules.h"
#include "testing/harness/run_console.h"

namespace morevant_test {

// One key-on: the voice and the effect it plays.
struct KeyOn {
    int voice;
    int effect;
    bool operator==(const KeyOn& o) const { return voice == o.voice && effect == o.effect; }
};

inline std::string describe(const std::vector<KeyOn>& v) {
    std::string s;
    for (const KeyOn& k : v) s += "(" + std::to_string(k.voice) + ", " + std::to_string(k.effect) + ") ";
    return s.empty() ? "none" : s;
}

inline void frames(int n) {
    for (int i = 0; i < n; ++i) console::display::WaitVblankStart();
}

// The stage-bank headers where the data file's part 28 puts them, video
// memory (768, 380 + 4n) for bank file n.
inline void bank_headers_into_video_memory() {
    for (int n = 1; n <= 11; ++n) {
        const morevant::BankHeader h = morevant::bank_header(n);
        const PsxRect r = {768, static_cast<int16_t>(380 + 4 * n), 256, 4};
        psx_vram_load_image(&r, reinterpret_cast<const uint16_t*>(h.data()));
    }
}

class SoundLayer {
public:
    // The key-ons since the last call.
    std::vector<KeyOn> key_ons() {
        const std::vector<console::test::SasVoiceEvent> log = console::test::sas_voice_log();
        std::vector<KeyOn> out;
        for (size_t i = seen_; i < log.size(); ++i)
            if (log[i].call == "key_on") out.push_back({log[i].voice, se_voice(log[i].voice).effect});
        seen_ = log.size();
        return out;
    }
    // The key-offs since the last call (voices).
    std::vector<int> key_offs() {
        const std::vector<console::test::SasVoiceEvent> log = console::test::sas_voice_log();
        std::vector<int> out;
        for (size_t i = seen_; i < log.size(); ++i)
            if (log[i].call == "key_off") out.push_back(log[i].voice);
        seen_ = log.size();
        return out;
    }
    void forget() { seen_ = console::test::sas_voice_log().size(); }

private:
    size_t seen_ = 0;
};

// The track the music thread is on within a second, -1 for none.
inline int track_reached(int track) {
    for (int i = 0; i < 60 && bgm_thread_track() != track; ++i) frames(1);
    return bgm_thread_track();
}

// The module's sound started as main starts it, the cells as the program
// loads them, the resident bank loaded; the cells put back afterwards.
inline void run_with_sound(const std::function<void(SoundLayer&)>& body) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    harness::run_console(c, [&] {
        load_system_modules();
        game_interface_attach();
        morevant::emu_memory_clear();
        morevant::option_record = {};
        morevant::sound_cells_reset();
        morevant::ending_started = 0;
        morevant::ending_music_flag = 0;
        morevant::sound_driver_init();
        morevant::reserve_voices(1, 20, 23);
        ASSERT_GT(se_bank_loaded(kSeBankGame), 0);
        bank_headers_into_video_memory();
        morevant::select_stage_sound_bank(0);
        console::test::keep_logs(true);  // the mixer's voice log among them
        SoundLayer layer;
        layer.forget();
        body(layer);
        console::test::keep_logs(false);
        morevant::sound_cells_reset();
        morevant::ending_started = 0;
        morevant::ending_music_flag = 0;
        morevant::sound_driver_init();
        morevant::emu_memory_clear();
        game_interface_detach();
    });
}

}  // namespace morevant_test
