// The results screen: its nine states frame by frame without input (the
// screen then waits in state 4 for a press), the coins it credits, a play
// whose rows are all zero, the circle and START skips and what they leave
// alone, the three ways out, and what the frames show.
#include "shell/save/results/result_scene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/pad.h"
#include "shell/save/results/result_change_prompt.h"
#include "shell/save/results/result_coin_panels.h"
#include "shell/save/results/result_list.h"
#include "shell/graphics/windows/tests/text_contrast.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/save/results/tests/results_test_support.h"
#include "testing/fake_game/fake_picture.h"
#include "tools/testdisc/test_images.h"

namespace {

using namespace results_test;
using gtest_support::as5551;

// The scene as the scene manager runs it: one Update and one Draw a frame,
// the pressed bits of the frame in pad 0's key state.
struct SceneRun {
    CResultScene* scene = static_cast<CResultScene*>(scene_make_result(kSceneResult));
    std::map<int, int> began;  // state -> update in which it began
    int updates = 0;
    int32_t answer = kSceneDraw;

    SceneRun() { began[0] = 0; }
    ~SceneRun() {
        scene->Terminate();
        delete scene;
        drop_records();
    }
    int State() const { return scene->state; }
    // One frame; false once the scene has finished.
    bool Frame(int32_t pressed = 0) {
        if (answer == kSceneFinished) return false;
        key_states[0].pressed = pressed;
        key_states[0].held = pressed;
        frame_number() = ++updates;
        answer = scene->Update();
        if (answer != kSceneFinished) scene->Draw();
        drop_records();
        key_states[0].pressed = 0;
        key_states[0].held = 0;
        for (int s = 0; s <= kResultEnd; ++s)
            if (!began.count(s) && scene->state >= s) began[s] = updates;
        return answer != kSceneFinished;
    }
    void Until(int state, int max = 3000) {
        while (State() < state && updates < max && Frame()) {
        }
    }
};

// No input: 22 loading frames, 290 of the prompt, 30 of fade-in, the 21 rows
// (18 updates each for rows 0-18, 60 for row 19, 30 for the total).
constexpr int kPromptBegins = 22, kFadeInBegins = 312, kCountingBegins = 342, kShowingBegins = 774;

TEST(ResultScene, StatesRunInFixedFramesAndTheScreenWaitsForAPress) {
    run([] {
        SceneRun r;
        EXPECT_EQ(r.scene->loading_texture, kTexLoading);
        EXPECT_EQ(r.scene->fade.value, 255.0f);
        EXPECT_EQ(r.scene->list->step, 1);  // the first row built by Init
        r.Until(kResultShowing);
        EXPECT_EQ(r.began, (std::map<int, int>{{0, 0},
                                               {1, kPromptBegins},
                                               {2, kFadeInBegins},
                                               {3, kCountingBegins},
                                               {4, kShowingBegins}}));
        // Without a press it stays.
        for (int i = 0; i < 1000; ++i) r.Frame();
        EXPECT_EQ(r.State(), kResultShowing);
        // One press: 20 frames of fade, 100 of hold, 20 of zoom, 6 at the end.
        const int press = r.updates + 1;
        r.Frame(kKeyCross);
        EXPECT_EQ(r.State(), kResultFadeOut);
        EXPECT_EQ(key_states[0].pressed, 0);
        while (r.Frame()) {
        }
        EXPECT_EQ(r.began[kResultHold], press + 20);
        EXPECT_EQ(r.began[kResultTitleOut], press + 120);
        EXPECT_EQ(r.began[kResultEnd], press + 140);
        EXPECT_EQ(r.updates, press + 146);
        EXPECT_EQ(r.answer, kSceneFinished);

        // The sounds of the screen itself: 15 when loaded, 14 at each fade.
        EXPECT_EQ(played_of(15), (std::vector<Played>{{15, -1, 0, kPromptBegins}}));
        EXPECT_EQ(played_of(14), (std::vector<Played>{{14, 1, 0, kFadeInBegins}, {14, 1, 0, press}}));
        EXPECT_EQ(played_of(13).size(), 1u);
    });
}

// The rows' texts stand 80 or more of 255 in brightness apart from what lies
// behind them: during the prompt and once every row is shown, on the normal
// display (mode 3) and in mode 1.
TEST(ResultScene, TheTextsStandOutFromWhatLiesBehindThem) {
    for (int32_t mode : {3, 1}) {
        SCOPED_TRACE(mode);
        run(
            [] {
                // The fonts and message files, as a modal run of the scene manager has them.
                CSharedRef<CWindowMng> wm;
                wm->LoadResources();
                wm->Begin();
                SceneRun r;
                for (int32_t state : {kResultPrompt, kResultShowing}) {
                    r.Until(state);
                    for (int i = 0; i < 40; ++i) r.Frame();
                    ASSERT_EQ(r.State(), state);
                    ASSERT_EQ(r.scene->Update(), kSceneDraw);
                    r.scene->Draw();
                    const bool shown = state == kResultShowing;
                    window_test::expect_readable_texts(shown ? "rows shown" : "prompt", shown ? 100 : 0);
                    window_test::draw_picture(shown ? "results_shown" : "results_prompt");
                    drop_records();
                }
                wm->End();
                wm->ReleaseResources();
            },
            mode);
    }
}

TEST(ResultScene, TheCoinTotalBecomesTheOldOnePlusTheAwardsWithTheirCaps) {
    struct Case {
        const char* name;
        std::vector<uint32_t> awards;
        uint64_t balance, after;
    };
    const Case cases[] = {
        {"a play", {123000, 10000, 1000, 100, 5, 1000, 500, 100000, 0, 3, 10300, 450, 0, 3300, 200, 9000, 1800,
                    30000, 100000},
         1234, 1234 + 390658},
        {"earned capped", {99999990, 100000, 5}, 7, 7 + 99999999},
        {"total capped", {1000}, 9999999999ull - 10, 9999999999ull},
        {"every row zero", {}, 4321, 4321},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run([&] {
            SystemDataRef sd;
            sd->coinBalance = c.balance;
            set_awards(c.awards);
            SceneRun r;
            r.Until(kResultShowing);
            EXPECT_EQ(r.began[kResultShowing], kShowingBegins);
            EXPECT_EQ(sd->coinBalance, c.after);
            auto* held = static_cast<CResultHeldPanel*>(r.scene->list->rows[kResultHeldRow]);
            EXPECT_EQ(held->total.value, static_cast<int64_t>(c.after));
            r.Frame(kKeyCircle);
            while (r.Frame()) {
            }
            EXPECT_EQ(sd->coinBalance, c.after);  // credited once
            if (c.awards.empty()) {
                // No row counts; only the total of 4321 plays its two sounds.
                EXPECT_EQ(played_of(22).size(), 1u);
                EXPECT_EQ(played_of(24).size(), 1u);
                EXPECT_EQ(held->total.target, 4321);
            }
        });
    }
}

TEST(ResultScene, CircleDuringThePromptCountsRowsUpToNineteenSilentlyInOneFrame) {
    run([] {
        set_awards(std::vector<uint32_t>(19, 1000));
        SceneRun r;
        r.Until(kResultPrompt);
        for (int i = 0; i < 30; ++i) r.Frame();
        ASSERT_EQ(r.State(), kResultPrompt);
        const int at = r.updates + 1;
        r.Frame(kKeyCircle);
        EXPECT_EQ(r.updates, at);
        EXPECT_EQ(r.State(), kResultCounting);
        EXPECT_EQ(r.scene->fade.value, 0.0f);
        EXPECT_NE(r.scene->list->flags & kListAlive, 0);
        EXPECT_EQ(r.scene->prompt->exiting, 1);
        EXPECT_GE(r.scene->list->current, kResultEarnedRow);
        int counted = 0;
        for (const Played& p : played()) {
            if (p.sound != 22 && p.sound != 24) continue;
            EXPECT_EQ(p.refused, 1);
            ++counted;
        }
        EXPECT_EQ(counted, 2 * 19);
        CSharedRef<CMenuSe> se;
        EXPECT_EQ(se->reserved_busy[1], 0);
        // Rows 19 and 20 then count normally.
        r.Until(kResultShowing);
        EXPECT_EQ(played_of(17).size(), 1u);
        const auto ends = played_of(24);
        ASSERT_FALSE(ends.empty());
        EXPECT_EQ(ends.back().refused, 0);
    });
}

TEST(ResultScene, StartDuringThePromptRunsToTheHoldInOneFrame) {
    run([] {
        set_awards({500, 0, 20});
        SceneRun r;
        r.Until(kResultPrompt);
        r.Frame();
        const int at = r.updates + 1;
        r.Frame(kKeyStart);
        EXPECT_EQ(r.updates, at);
        EXPECT_EQ(r.State(), kResultHold);
        EXPECT_EQ(r.scene->wait, 0);
        EXPECT_EQ(r.scene->fade.value, 255.0f);  // faded out again
        // Then it holds 100 frames before the title zooms out.
        for (int i = 0; i < 99; ++i) r.Frame();
        EXPECT_EQ(r.State(), kResultHold);
        r.Frame();
        EXPECT_EQ(r.State(), kResultTitleOut);
    });
}

TEST(ResultScene, ButtonsInLaterStatesAndDuringLoading) {
    run([] {
        SceneRun r;
        // Loading ignores every button.
        r.Frame(kResultAnyButton);
        EXPECT_EQ(r.State(), kResultLoading);
        r.Until(kResultShowing);
        r.Frame(kKeySquare);
        ASSERT_EQ(r.State(), kResultFadeOut);
        // Circle from state 4 on does nothing, and START with it is ignored.
        r.Frame(kKeyCircle | kKeyStart);
        EXPECT_EQ(r.State(), kResultFadeOut);
        r.Frame(kKeyStart);  // START alone runs on to the hold
        EXPECT_EQ(r.State(), kResultHold);
        for (int i = 0; i < 10; ++i) r.Frame();
        // A press in the hold ends it in the same frame.
        r.Frame(kKeyTriangle);
        EXPECT_EQ(r.State(), kResultTitleOut);
    });
}

TEST(ResultScene, TheWaysOut) {
    struct Case {
        const char* name;
        int32_t auto_save;
        uint8_t leaving;
        console::RunEnd end;
        bool save_requested;
    };
    const Case cases[] = {
        {"auto-save: the save scene", 1, 1, console::RunEnd::EntryReturned, true},
        {"leaving: the front end", 0, 1, console::RunEnd::ProgramStart, false},
        {"neither: back to the game", 0, 0, console::RunEnd::EntryReturned, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool finished = false;
        const console::RunResult result = run_ending([&] {
            settings_set_auto_save(c.auto_save);
            SystemDataRef sd;
            sd->quitRequested = c.leaving;
            {
                SceneRun r;
                r.Until(kResultShowing);
                r.Frame(kKeyCircle);
                while (r.Frame()) {
                }
                finished = true;
            }
            CSceneManager* m = scene_manager();
            EXPECT_EQ(m != nullptr && m->Request(0) == kSceneSaveFirst, c.save_requested);
        });
        EXPECT_EQ(result.end, c.end) << result.message;
        if (c.end == console::RunEnd::ProgramStart) {
            EXPECT_EQ(result.program_start.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
            EXPECT_FALSE(finished);
        } else {
            EXPECT_TRUE(finished);
        }
    }
}

TEST(ResultScene, TerminateGivesBackTheTexturesAndSprites) {
    run([] {
        {
            SceneRun r;
            r.Until(kResultCounting);
            r.scene->Terminate();
            EXPECT_EQ(r.scene->list, nullptr);
            EXPECT_EQ(r.scene->prompt, nullptr);
            EXPECT_EQ(r.scene->background, nullptr);
        }
        CSharedRef<CTextureMng> tm;
        for (int i = kTextureFixedSlots; i < kTextureSlotCount; ++i) EXPECT_EQ(tm->Slot(i)->format, -1) << i;
        CSharedRef<CSpriteMng> sm;
        for (int i = 0; i < kSprSprites; ++i) EXPECT_EQ(sm->Sprite(i)->layer, -1) << i;
    });
}

// ---- On screen, through the scene manager ------------------------------------------

uint32_t at(const console::Rgba& p, int x, int y) {
    const uint8_t* q = &p.pixels[size_t(y * p.width + x) * 4];
    return uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16 | 0xFF000000u;
}

class ResultsOnScreen : public ::testing::Test {
protected:
    // A game frame that opens the results, with presses at the given blanks
    // after its start; the shown frames at the given blanks are kept.
    console::RunResult Play(int32_t mode, std::vector<std::pair<uint32_t, uint32_t>> presses,
                            const std::vector<uint32_t>& captures, uint64_t balance,
                            const std::vector<uint32_t>& awards) {
        return run_ending(
            [&] {
                settings_set_screen_size(2);
                settings_set_wallpaper_set(0);
                SystemDataRef sd;
                sd->playMode = 0;
                sd->coinBalance = balance;
                set_awards(awards);
                psx_gpu_reset(3);
                {
                    // The loading screen's image, which the start-up puts in slot 9.
                    CSharedRef<CTextureMng> tm;
                    tm->FixLoad(kTexLoading, "DATA/LOADING/LOADING.AIM");
                }
                fake_game::picture_init();
                psx_pad_init_buffers(&pads_[0], &pads_[1]);
                scene_manager_start();
                scene_release_pad();
                fake_game::frame_step(0);
                const uint32_t v0 = console::display::GetVcount();
                for (auto [button, blank] : presses) console::test::pad_press(button, v0 + blank);
                for (uint32_t blank : captures) console::test::capture_at_vblank(v0 + blank);
                fake_game::request_scene_at(fake_game::frames_run() + 1, kSceneResult);
                fake_game::frame_step(0);
                blanks_ = console::display::GetVcount() - v0;
                balance_ = sd->coinBalance;
                for (uint32_t blank : captures) shots_[blank] = console::test::shown_at(v0 + blank);
                top_ = scene_manager()->Top();
            },
            mode);
    }

    PsxPadBuffer pads_[2] = {};
    uint32_t blanks_ = 0;
    uint64_t balance_ = 0;
    int32_t top_ = -2;
    std::map<uint32_t, console::Rgba> shots_;
};

// Update k of the scene shows on blank k + 1 of the game frame that opens it.
TEST_F(ResultsOnScreen, APlayToTheResultsAndBackToTheGame) {
    using namespace console::ctrl;
    const uint32_t press = kShowingBegins + 40;
    const std::vector<uint32_t> shots = {1 + 5, 1 + 200, press};
    const console::RunResult r = Play(3, {{kCross, press}}, shots, 100, {50, 0, 25});
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_EQ(balance_, 175u);
    EXPECT_EQ(top_, -1);
    // The scene's updates: up to the press, then 146 more; one blank of the game's.
    EXPECT_GT(blanks_, press + 146 - 10);
    EXPECT_LT(blanks_, press + 146 + 10);

    // Loading: black with the loading caption at (288, 244).
    const console::Rgba& loading = shots_[shots[0]];
    ASSERT_EQ(loading.width, 480);
    EXPECT_EQ(at(loading, 100, 100), 0xFF000000u);
    const uint32_t caption = at(loading, 288, 244);
    EXPECT_TRUE(caption == as5551(testdisc::kLoadingCaptionA) || caption == as5551(testdisc::kLoadingCaptionB))
        << std::hex << caption;
    EXPECT_EQ(at(loading, 287, 244), 0xFF000000u);

    // The prompt: the white overlay over everything but the title.
    const console::Rgba& prompt = shots_[shots[1]];
    EXPECT_EQ(at(prompt, 20, 60), 0xFFFFFFFFu);
    EXPECT_EQ(at(prompt, 240, 136), as5551(testdisc::kPromptTitle));

    // The list at rest, the bar on row 20: portrait y 430 to 448 is screen x
    // 32 to 50; the frame's border runs along the screen's edges.
    const console::Rgba& list = shots_[shots[2]];
    EXPECT_EQ(at(list, 48, 130), as5551(kResultBarColour));
    EXPECT_EQ(at(list, 2, 136), as5551(testdisc::kResultFrameInk));
    EXPECT_EQ(at(list, 240, 270), as5551(testdisc::kResultFrameInk));
}

TEST_F(ResultsOnScreen, TheRotatedDisplayShowsTheLoadingCaptionTurned) {
    using namespace console::ctrl;
    const console::RunResult r = Play(2, {{kStart, 400}, {kCross, 1000}}, {1 + 5}, 0, {});
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    const console::Rgba& loading = shots_[1 + 5];
    ASSERT_EQ(loading.width, 480);
    // 8 wide and 167 high from (20, 80).
    const uint32_t caption = at(loading, 24, 100);
    EXPECT_TRUE(caption == as5551(testdisc::kLoadingCaptionA) || caption == as5551(testdisc::kLoadingCaptionB));
    EXPECT_EQ(at(loading, 24, 250), 0xFF000000u);
    EXPECT_EQ(at(loading, 288, 244), 0xFF000000u);
    EXPECT_EQ(top_, -1);
    EXPECT_EQ(balance_, 0u);
}

}  // namespace
