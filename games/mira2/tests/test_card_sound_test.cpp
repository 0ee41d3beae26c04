// The test card's sounds on the module's own tables and the test disc's music
// and effect files: the card asks for its stage's music (request 3, track 5)
// as it starts and for an effect every 120 frames from frame 60 (requests 33,
// 34, ...: effects 0, 1, ...), which the mixer keys on the voices of the
// voice table (effect 0 on voice 16, effect 1 on voice 15).
#include <gtest/gtest.h>

#include <vector>

#include "console/audio/music_testhooks.h"
#include "console/audio/sas_testhooks.h"
#include "console/kernel/kernel_testhooks.h"
#include "games/mira2/framework/sound/sound_tables.h"
#include "games/mira2/tests/startup_fixture.h"
#include "games/mira2/tests/support/sound_tables_use.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/startup/system_modules.h"

namespace {

using namespace mira2;

struct Heard {
    std::vector<console::test::SasVoiceEvent> voices;
    std::vector<console::test::MusicLogEntry> music;
    int track = -1;
    int bank_bytes = 0;
};

TEST(TestCardSound, RequestsReachTheMixerAndTheStageMusicPlays) {
    Heard heard;
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();
    config.frames = 260;
    harness::run_console(config, [&] {
        // Taken when the frame budget ends the loop, the sound then stopped.
        struct Keep {
            Heard* to;
            ~Keep() {
                to->voices = console::test::sas_voice_log();
                to->music = console::test::music_log();
                to->track = bgm_thread_track();
                sound_effect_command(215);
                game_interface_detach();
            }
        };
        const mira2_test::LoopState keep_loop;
        BootBlock boot{};
        SaveImage image{};
        save_image_defaults(image);
        boot_block = &boot;
        save_image = &image;
        cycle_root_task = test_card_task;
        console::test::keep_logs(true);
        load_system_modules();
        game_interface_attach();
        sound_tables_use(nullptr);
        sound_init();
        heard.bank_bytes = se_bank_loaded(kSeBankGame);
        const Keep keep{&heard};
        console::context_call_marked(main_context, [](void*) { game_main_loop(); }, nullptr);
    });
    EXPECT_EQ(heard.bank_bytes, kEffectCount * (kEffectHeaderBytes + kEffectBytes)) << "our effect file, whole";
    struct Expect {
        int voice, key_ons;
    };
    for (const Expect& e : {Expect{16, 1}, Expect{15, 1}, Expect{14, 0}}) {
        int n = 0;
        for (const auto& v : heard.voices) n += v.call == "key_on" && v.voice == e.voice;
        EXPECT_EQ(n, e.key_ons) << "voice " << e.voice;
    }
    int started = 0;
    for (const auto& m : heard.music) started += m.call == "set_data";
    EXPECT_GE(started, 1);
    EXPECT_EQ(heard.track, 5) << "request 3 plays track 5, still playing";
}

}  // namespace
