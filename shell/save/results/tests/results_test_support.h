// What the results tests share: a console run over the test disc's pack with
// a fresh system data, the fake game attached and no play recorded; the
// sounds the screen plays, with the frame they were played in.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/tests/graphics_test_support.h"
#include "testing/shell_harness/pack_run.h"
#include "shell/platform/controller.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/play_recorder.h"
#include "shell/save/results/result_sound.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"
#include "testing/fake_game/fake_game.h"
#include "tools/testdisc/disc_results.h"
#include "tools/testdisc/test_disc.h"

namespace results_test {

struct Played {
    int32_t sound, voice, refused, frame;
    bool operator==(const Played&) const = default;
};

inline std::vector<Played>& played() {
    static std::vector<Played> p;
    return p;
}
inline int32_t& frame_number() {
    static int32_t n = 0;
    return n;
}
inline void listen() {
    played().clear();
    frame_number() = 0;
    result_se_set_listener([](int32_t s, int32_t v, int32_t r) { played().push_back({s, v, r, frame_number()}); });
}
// The sounds of one number, in order.
inline std::vector<Played> played_of(int32_t sound) {
    std::vector<Played> out;
    for (const Played& p : played())
        if (p.sound == sound) out.push_back(p);
    return out;
}

// The portrait y of row r's caption on the test disc.
constexpr int32_t caption_y(int32_t row) { return testdisc::kResultCaptionTop + testdisc::kResultCaptionPitch * row; }

// A run on the test disc's pack; display mode as given (3: not rotated). The
// run's result (a body that leaves the program ends it otherwise).
inline console::RunResult run_ending(const std::function<void()>& body, int32_t display_mode = 3) {
    return harness::run_with_pack(testdisc::shell_pack_members(), [&] {
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        SystemDataRef sd;
        *sd = CSystemData();
        fake_game::reset();
        game_interface_attach();
        settings_reset_defaults();
        settings_set_auto_save(0);
        settings_set_display_mode(display_mode);
        for (KeyState& k : key_states) k = KeyState{};
        listen();
        body();
        result_se_set_listener(nullptr);
        game_interface_detach();
    });
}
inline void run(const std::function<void()>& body, int32_t display_mode = 3) {
    const console::RunResult r = run_ending(body, display_mode);
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// The recorder's 19 awards.
inline void set_awards(const std::vector<uint32_t>& awards) {
    PlayRecorderRef r;
    for (uint32_t& c : r->coins) c = 0;
    for (size_t k = 0; k < awards.size() && k < kResultCoinEntries; ++k) r->coins[k] = awards[k];
}

// Empties the sprite manager's buffer after a frame's draws.
inline void drop_records() {
    CSharedRef<CSpriteMng> sm;
    sm->ResetTags();
}

}  // namespace results_test
