// Keeps the loop's words, the records and buffers it touches, what the boot
// task and the loaders touch (LoaderTest) and the engine steps' notes as a test
// found them; runs a body over the test disc with the file logs kept; helpers
// to read the call notes and the files opened.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/kernel/run.h"
#include "games/galvo/tests/support/game_task_override.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/boot/overlay_files.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/draw/sprite_cache.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/shell_reset.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/tests/loaders/loader_fixture.h"
#include "games/galvo/tests/support/loop_spy.h"
#include "testing/harness/run_console.h"

namespace galvo {

namespace loop_spy = galvo_test::loop_spy;

// The files opened in the module's data folder since the logs were turned on,
// by name, in order.
inline std::vector<std::string> galvo_files_opened() {
    static const std::string kFolder = "disc0:/PSP_GAME/USRDIR/QV2/PSX_DATA/GALVO/";
    std::vector<std::string> names;
    for (const std::string& path : console::test::open_log())
        if (path.rfind(kFolder, 0) == 0) names.push_back(path.substr(path.rfind('/') + 1));
    return names;
}

// Engine frames run since the notes were cleared: each begins with one
// wireless link step.
inline int frames_run() {
    const auto& all = loop_spy::calls;
    return static_cast<int>(std::count(all.begin(), all.end(), std::string("net_link_frame")));
}

class LoopTest : public LoaderTest {
protected:
    struct Words {
        uint8_t menu, leave, edition, tail[2], first_reset, title_next, demo_next, speed_pos;
        int8_t front;
        int32_t quit, soft, exit, deluxe, a, b, c, d, e, result, companion, session, swap;
        MusicState music;
        SoundState sound;
        uint8_t side;
        int16_t ofs_x, ofs_y;
        uint16_t random, seed;
        uint32_t random_calls;
        GameFlowState flow;
        void (*game_task_body)();
        int32_t suspended;  // the wireless exchange's hold
    };
    void SetUp() override {
        LoaderTest::SetUp();
        saved_words_ = words();
        saved_records_ = engine_records;
        saved_match_ = match_state;
        for (int i = 0; i < 2; ++i) saved_fighters_[i] = fighters[i];
        saved_staging_.assign(cell_staging, cell_staging + kCellStagingArea);
        for (int i = 0; i < 2; ++i) std::memcpy(saved_prims_[i], draw_buffers[i].prims, kDrawPrimAreaBytes);
        saved_calls_ = loop_spy::calls;
        put(Words{});
        game_threads_init();
        loop_spy::calls.clear();
    }
    void TearDown() override {
        game_threads_init();
        put(saved_words_);
        engine_records = saved_records_;
        match_state = saved_match_;
        for (int i = 0; i < 2; ++i) fighters[i] = saved_fighters_[i];
        std::copy(saved_staging_.begin(), saved_staging_.end(), cell_staging);
        for (int i = 0; i < 2; ++i) std::memcpy(draw_buffers[i].prims, saved_prims_[i], kDrawPrimAreaBytes);
        loop_spy::calls = saved_calls_;
        LoaderTest::TearDown();
    }

    // A console run over the test disc, where the loading screen finds its
    // picture and the module its data files; the file logs are kept from the
    // body's start. The hot state starts zeroed, as every run's scratchpad.
    static console::RunResult run_on_disc(const std::function<void()>& body) {
        console::RunConfig config = harness::test_config();
        config.disc_dir = harness::test_disc_dir();
        const console::RunResult r = harness::run_console(config, [&] {
            console::test::keep_logs(true);
            body();
        });
        // A body that leaves for another program shuts the disc reader down
        // for it; the tests after this one read the disc again.
        disc_access_reset();
        return r;
    }

    // engine_main over the test disc, until the run ends.
    static console::RunResult run_main() {
        return run_on_disc([] {
            char* argv[] = {nullptr};
            engine_main(0, argv);
        });
    }

    static Words words() {
        return Words{menu_hold,         leave_request,      edition_byte,
                     {edition_tail[0], edition_tail[1]},    first_reset_flag,
                     title_next_flag,   demo_next_flag,     speed_pattern_pos,
                     front_mode,        quit_request,       soft_reset_request,
                     exit_request,      edition_program_request,
                     round_word_a,      round_word_b,       round_word_c,
                     round_word_d,      round_word_e,
                     net_result_word,   net_result_companion,
                     SystemDataRef()->playMode,             frame_swap_flag,
                     music_state,       sound_state,        side_mode,
                     draw_state().draw_ofs_x, draw_state().draw_ofs_y, random_state,
                     net_lobby().received_session_number,   random_call_count,
                     game_flow,         game_task_override, net_session.suspended};
    }
    static void put(const Words& w) {
        menu_hold = w.menu;
        leave_request = w.leave;
        edition_byte = w.edition;
        edition_tail[0] = w.tail[0];
        edition_tail[1] = w.tail[1];
        first_reset_flag = w.first_reset;
        title_next_flag = w.title_next;
        demo_next_flag = w.demo_next;
        speed_pattern_pos = w.speed_pos;
        front_mode = w.front;
        quit_request = w.quit;
        soft_reset_request = w.soft;
        exit_request = w.exit;
        edition_program_request = w.deluxe;
        round_word_a = w.a;
        round_word_b = w.b;
        round_word_c = w.c;
        round_word_d = w.d;
        round_word_e = w.e;
        net_result_word = w.result;
        net_result_companion = w.companion;
        SystemDataRef()->playMode = w.session;
        frame_swap_flag = w.swap;
        music_state = w.music;
        sound_state = w.sound;
        side_mode = w.side;
        draw_state().draw_ofs_x = w.ofs_x;
        draw_state().draw_ofs_y = w.ofs_y;
        random_state = w.random;
        net_lobby().received_session_number = w.seed;
        net_session.suspended = w.suspended;
        random_call_count = w.random_calls;
        game_flow = w.flow;
        game_task_override = w.game_task_body;
    }

    // The calls of a list that leave a note: the shell's members and the frame
    // end's the loop calls run for real in these tests and leave none.
    static std::vector<std::string> engine_calls(std::vector<std::string> calls) {
        static const char* const kShell[] = {"callback_thread_start", "load_system_modules", "loading_screen_",
                                             "psx_pad_init_buffers",  "scene_manager_start", "scene_set_menu_lock",
                                             "psx_vsync",             "psx_gpu_shutdown",    "shell_system_update",
                                             "return_to_frontend",    "frame_end",           "vibration_",
                                             "game_state_clear",      "display_buffers_init", "vram_upload_flush",
                                             "draw_ofs_y2_set",       "module_startup"};
        const auto shell = [](const std::string& call) {
            for (const char* name : kShell)
                if (call.rfind(name, 0) == 0) return true;
            return false;
        };
        calls.erase(std::remove_if(calls.begin(), calls.end(), shell), calls.end());
        return calls;
    }

    // The notes from the first one equal to `from` on (all when empty).
    static std::vector<std::string> calls_from(const std::string& from) {
        const auto& all = loop_spy::calls;
        auto it = from.empty() ? all.begin() : std::find(all.begin(), all.end(), from);
        return {it, all.end()};
    }
    static bool called(const std::string& call) {
        const auto& all = loop_spy::calls;
        return std::find(all.begin(), all.end(), call) != all.end();
    }
    static int count(const std::string& call) {
        const auto& all = loop_spy::calls;
        return static_cast<int>(std::count(all.begin(), all.end(), call));
    }

    Words saved_words_{};
    MatchState saved_match_{};
    FighterRecord saved_fighters_[2];
    EngineRecords saved_records_{};
    std::vector<uint8_t> saved_staging_;
    uint8_t saved_prims_[2][kDrawPrimAreaBytes];
    std::vector<std::string> saved_calls_;
};

}  // namespace galvo
