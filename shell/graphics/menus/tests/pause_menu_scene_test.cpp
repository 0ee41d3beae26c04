// The pause menu: START opens it over the game; its items, window and cursor
// on the normal display and in game-sharing mode; closing it with item 0 or
// START; the settings screens it opens and the item it reopens on; and its two
// ending roads with their questions: ending the play, and quitting, with or
// without a play being recorded, a memory stick, a saved checkpoint or the
// automatic save.
#include "shell/graphics/menus/tests/scripted_menus.h"

namespace {

using namespace menu_script;

constexpr int32_t kUp = kKeyUp, kDown = kKeyDown, kRight = kKeyRight;

// Item n taken from the first item: down n times, then decide.
void take_item(int32_t n) {
    for (int32_t i = 0; i < n; ++i) g_presses.push_back({kScenePause, kDown});
    g_presses.push_back({kScenePause, kKeyDecide});
}

TEST(PauseMenu, StartOpensItAndQuittingGoesThroughTheAutomaticSaveToTheFrontEnd) {
    const console::RunResult r = run_module([] {
        // Up from the first item wraps to the last (quit), then decide; in the
        // real question the second answer ("no") is preselected: move to
        // "yes" and decide.
        g_presses = {{kScenePause, kUp}, {kScenePause, kKeyDecide}, {22, kRight}, {22, kKeyDecide}};
        g_after = [](CScene& s, const Pass& p) {
            if (p.id == 22 && p.input && p.keys == kRight) {
                EXPECT_EQ(static_cast<CMessageBoxScene&>(s).cursor, 0);
            }
        };
        fake_game::frame_step(0);
        EXPECT_TRUE(g_opened.empty()) << "nothing opens without START";
        press_start_in_next_frame();
        ADD_FAILURE() << "the module did not leave";
    });
    // The save scene (the script's own, scripted_menus.h, in place of the
    // real one) was asked for with the quit noted, and the module left for
    // the front end.
    EXPECT_EQ(g_opened, (std::vector<int32_t>{kScenePause, 22, kSceneSaveFirst}));
    EXPECT_EQ(g_quit_at_save, 1);
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    EXPECT_EQ(r.program_start.path, kFrontEndPath);

    // The question opened with its second answer selected.
    const Pass* built = nullptr;
    for (const Pass& p : g_passes)
        if (p.id == 22 && p.count == 2 && built == nullptr) built = &p;
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->cursor, 1);
    EXPECT_EQ(built->selected, 1);
    // The menu: six items, the cursor moved to the last before deciding.
    const std::vector<Pass> menu = input_passes(kScenePause);
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].messages, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(menu[0].selected, 5);
    EXPECT_EQ(menu[1].step, kPauseStepTearDown);
    // Opening sound, cursor, decide.
    EXPECT_EQ(sounds_of(kScenePause), (std::vector<int32_t>{7, 1, 2}));
}

// The same road with the real save scene: the system data is saved on the
// stick, then the module leaves for the front end.
TEST(PauseMenu, QuittingWithAutoSaveStoresTheSystemDataThenLeaves) {
    const console::RunResult r = run_module([] {
        scene_factory_set(kSceneSaveFirst, scene_make_save);
        answer_questions({{22, {1}}});
        take_item(5);
        press_start_in_next_frame();
        ADD_FAILURE() << "the module did not leave";
    });
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    EXPECT_EQ(r.program_start.path, kFrontEndPath);
    bool saved = false;
    for (const console::test::SaveDataRequestRecord& q : console::test::savedata_requests())
        if (q.save_name == "U000" && q.file_name == "SAVE.DAT" && q.result == 0) saved = true;
    EXPECT_TRUE(saved) << "the system data was not saved";
}

// The window and the items on the normal and rotated displays, with and
// without game sharing; the cursor wraps over the items there are.
TEST(PauseMenu, TheWindowAndItsItemsFollowTheDisplayAndGameSharing) {
    struct Case {
        int32_t display_mode, sharing;
        int32_t frame[4];
        int32_t count, wrapped_to;
    } cases[] = {
        {3, 0, {132, 36, 216, 160}, 6, 5},
        {3, 1, {132, 49, 216, 135}, 5, 4},
        {2, 0, {28, 84, 216, 160}, 6, 5},
        {2, 1, {28, 97, 216, 135}, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("display " + std::to_string(c.display_mode) + " sharing " + std::to_string(c.sharing));
        run_module([&] {
            settings_set_display_mode(c.display_mode);
            SystemDataRef sd;
            sd->gameSharing = c.sharing;
            const MenuDirectionMasks d = menu_direction_masks(c.display_mode == 2 ? 1 : 0);
            // Previous wraps to the last item, next back to the first, then
            // next once more; back to the game with decide on the first item.
            g_presses = {{kScenePause, 0},          {kScenePause, d.previous}, {kScenePause, d.next},
                         {kScenePause, d.next},     {kScenePause, d.previous}, {kScenePause, kKeyDecide}};
            fake_game::request_scene_at(1, kScenePause);
            fake_game::frame_step(0);
            const std::vector<Pass> in = input_passes(kScenePause);
            ASSERT_EQ(in.size(), 6u);
            EXPECT_EQ(std::vector<int32_t>(in[0].frame, in[0].frame + 4), std::vector<int32_t>(c.frame, c.frame + 4));
            EXPECT_EQ(in[0].count, c.count);
            // The title plate (caption 6) spans the window and is drawn with it.
            EXPECT_EQ(in[0].title, 6);
            EXPECT_EQ(in[0].title_width, 216);
            EXPECT_TRUE(in[0].title_registered);
            std::vector<int32_t> selected;
            for (const Pass& p : in) selected.push_back(p.selected);
            EXPECT_EQ(selected, (std::vector<int32_t>{0, c.wrapped_to, 0, 1, 0, 0}));
            EXPECT_EQ(scene_manager()->Top(), -1) << "the menu closed";
        });
    }
}

// Decide on the first item and START on any item close the menu with sound 4
// and hold CIRCLE and CROSS back from the game; the other items decide with
// sound 2.
TEST(PauseMenu, BackToTheGameWithTheFirstItemOrStart) {
    struct Case {
        const char* what;
        std::deque<Press> presses;
        std::vector<int32_t> sounds;
    } cases[] = {
        {"decide on item 0", {{kScenePause, kKeyDecide}}, {7, 4}},
        {"START on item 2", {{kScenePause, kKeyDown}, {kScenePause, kKeyDown}, {kScenePause, kKeyStart}}, {7, 1, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run_module([&] {
            g_presses = c.presses;
            // The player keeps CROSS held from the press that closes the menu.
            g_after = [](CScene&, const Pass& p) {
                if (p.id == kScenePause && (p.keys & (kKeyDecide | kKeyStart)) != 0)
                    console::test::pad_hold(console::ctrl::kCross);
            };
            press_start_in_next_frame();
            EXPECT_EQ(g_opened, std::vector<int32_t>{kScenePause});
            EXPECT_EQ(sounds_of(kScenePause), c.sounds);
            EXPECT_EQ(scene_manager()->Top(), -1);
            EXPECT_EQ(shell_play_ended, 0);
            EXPECT_EQ(shell_end_play_requests, 0);
            // CROSS, still held when the game goes on, reads released until
            // let go; pressed again, the game has it.
            psx_pad_update();
            EXPECT_EQ(game_pad_word(0) & kPsxCross, kPsxCross) << "the closing press reached the game";
            console::test::pad_release_all();
            psx_pad_update();
            console::test::pad_hold(console::ctrl::kCross);
            psx_pad_update();
            EXPECT_EQ(game_pad_word(0) & kPsxCross, 0) << "a new press is held back";
            console::test::pad_release_all();
        });
    }
}

// Items 1-3 open the display, sound and controls screens on top of the menu;
// once the screen has closed the menu reopens on the same item.
TEST(PauseMenu, ItsItemsOpenTheSettingsScreensAndReopenOnTheSameItem) {
    const struct {
        int32_t item, scene;
    } cases[] = {{1, kSceneDisplay}, {2, kSceneSound}, {3, kSceneKeyConfig}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        run_module([&] {
            take_item(c.item);
            g_presses.push_back({kScenePause, kKeyStart});
            press_start_in_next_frame();
            EXPECT_EQ(g_opened, (std::vector<int32_t>{kScenePause, c.scene}));
            // Input passes: the moves, the decide, then the reopened menu
            // (START there) on the same item.
            const std::vector<Pass> in = input_passes(kScenePause);
            ASSERT_EQ(in.size(), static_cast<size_t>(c.item + 2));
            EXPECT_EQ(in[c.item].keys, kKeyDecide);
            EXPECT_EQ(in[c.item + 1].keys, kKeyStart);
            EXPECT_EQ(in[c.item + 1].cursor, c.item);
            EXPECT_EQ(in[c.item + 1].selected, c.item);
            // The screen ran between the two while the menu's window was away.
            size_t decided = 0, reopened = 0, screen = 0;
            for (size_t i = 0; i < g_passes.size(); ++i) {
                if (g_passes[i].id == c.scene) screen = i;
                if (g_passes[i].id == kScenePause && g_passes[i].input && g_passes[i].keys == kKeyDecide) decided = i;
                if (g_passes[i].id == kScenePause && g_passes[i].input && g_passes[i].keys == kKeyStart) reopened = i;
            }
            EXPECT_LT(decided, screen);
            EXPECT_LT(screen, reopened);
            EXPECT_EQ(sounds_of(kScenePause).back(), 4);
            EXPECT_EQ(scene_manager()->Top(), -1);
        });
    }
}

// Item 4 asks question 18; yes ends the play: the game is told, nothing of it
// is kept for results, the pads are held back, the menu button locked and the
// system data saved; no reopens the menu on item 4 with nothing changed.
TEST(PauseMenu, EndingThePlayAsksFirstAndTellsTheGame) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        run_module([&] {
            answer_questions({{18, {yes ? 1 : 0}}});
            {
                PlayRecorderRef recorder;
                recorder->Begin();
                CSharedRef<CSaveContent> content;
                content->changed = 1;
                content->resumeLevel = 1;
            }
            ASSERT_EQ(bgm_play_track(0), 0);
            take_item(4);
            if (!yes) g_presses.push_back({kScenePause, kKeyStart});
            press_start_in_next_frame();
            EXPECT_EQ(g_opened, (std::vector<int32_t>{kScenePause, 18}));
            PlayRecorderRef recorder;
            CSharedRef<CSaveContent> content;
            CSceneManager* m = scene_manager();
            EXPECT_EQ(m->Top(), -1);
            EXPECT_EQ(shell_end_play_requests, yes ? 1 : 0);
            EXPECT_EQ(shell_play_ended, yes ? 1 : 0);
            EXPECT_EQ(recorder->Recording(), !yes);
            EXPECT_EQ(content->changed, yes ? 0 : 1);
            EXPECT_EQ(content->resumeLevel, yes ? kResumeNotRun : 1);
            EXPECT_EQ(m->PadBlock(0), yes ? 30 : 0);
            EXPECT_EQ(m->MenuLock(), yes ? 3u : 0u);
            EXPECT_EQ(bgm_playing(), yes ? 0 : 1) << "the music stops with the play";
            if (!yes) {
                EXPECT_EQ(input_passes(kScenePause).back().cursor, 4);
            }
            // The save asked for: the system update at the game's end-of-play
            // point turns it into the automatic save.
            shell_system_update();
            EXPECT_EQ(m->Request(0), yes ? kSceneSaveFirst : -1);
            SystemDataRef sd;
            EXPECT_EQ(sd->quitRequested, 0);
        });
    }
}

// Quitting while a play is recorded: a wireless game just ended saves with no
// question; otherwise question 21 first when no stick is in and a checkpoint
// has been resumed, else question 19 (a saved checkpoint) or 20. Answers lead
// to the save with results and the leave, or the plain leave.
TEST(PauseMenu, QuittingARecordedPlayAsksWhatToKeep) {
    struct Case {
        const char* what;
        int32_t play_mode;
        bool stick, slot_used;
        int32_t resume_level;
        std::initializer_list<std::pair<int32_t, std::deque<int32_t>>> answers;
        std::vector<int32_t> opened;
        bool leaves_with_results;  // else the plain leave through the save scene
    } cases[] = {
        {"wireless game ended", 2, true, true, kResumeNotRun, {{22, {1}}}, {0, 22}, true},
        {"saved checkpoint, yes", 0, true, true, kResumeNotRun, {{22, {1}}, {19, {1}}}, {0, 22, 19}, true},
        {"saved checkpoint, no", 0, true, true, kResumeNotRun, {{22, {1}}, {19, {0}}}, {0, 22, 19, 10}, false},
        {"no checkpoint, yes", 0, true, false, kResumeNotRun, {{22, {1}}, {20, {1}}}, {0, 22, 20}, true},
        {"no stick, not resumed", 0, false, false, kResumeNotRun, {{22, {1}}, {20, {1}}}, {0, 22, 20}, true},
        {"no stick, resumed, yes", 0, false, true, 1, {{22, {1}}, {21, {1}}}, {0, 22, 21, 10}, false},
        {"no stick, resumed, no then yes", 0, false, true, 1, {{22, {1, 1}}, {21, {0, 1}}},
         {0, 22, 21, 22, 21, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const console::RunResult r = run_module([&] {
            answer_questions(c.answers);
            console::test::memstick_set_present(c.stick);
            set_title_slot(c.slot_used);
            {
                PlayRecorderRef recorder;
                recorder->Begin();
                CSharedRef<CSaveContent> content;
                content->resumeLevel = c.resume_level;
                SystemDataRef sd;
                sd->playMode = c.play_mode;
            }
            fake_game::game().playerScore[0] = 4321;
            take_item(5);
            fake_game::request_scene_at(1, kScenePause);
            fake_game::frame_step(0);
            // Only the save with results comes back here: the menu has ended
            // the play and asks for the save and the leave.
            EXPECT_TRUE(c.leaves_with_results);
            CSceneManager* m = scene_manager();
            SystemDataRef sd;
            PlayRecorderRef recorder;
            EXPECT_EQ(m->Top(), -1);
            EXPECT_EQ(shell_end_play_requests, 1);
            EXPECT_EQ(shell_play_ended, 1);
            EXPECT_EQ(sd->quitRequested, 1);
            EXPECT_EQ(m->PadBlock(0), 1);
            EXPECT_EQ(m->MenuLock(), 3u);
            ASSERT_TRUE(recorder->Recording()) << "the play goes on to its results";
            EXPECT_EQ(recorder->evaluator->best[0], 4321u) << "the local player's score is noted";
            EXPECT_EQ(sd->playMode, c.play_mode) << "no new session was begun";
            // The save asked for: with a play recorded, the end-of-play save.
            shell_system_update();
            EXPECT_EQ(m->Request(0), kSceneResultSave);
        });
        EXPECT_EQ(g_opened, c.opened);
        if (!c.leaves_with_results) {
            EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
            EXPECT_EQ(g_quit_at_save, 1);
        } else {
            EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
        }
    }
}

// Quitting with no play recorded: the plain leave begins a new session and
// goes through the save scene with auto-save on, straight to the front end
// with it off. Answering no to question 22 reopens the menu on item 5.
TEST(PauseMenu, QuittingWithNoPlayRecorded) {
    struct Case {
        const char* what;
        int32_t auto_save;
        int32_t answer;
        std::vector<int32_t> opened;
        console::RunEnd end;
    } cases[] = {
        {"auto-save on", 1, 1, {0, 22, 10}, console::RunEnd::ProgramStart},
        {"auto-save off", 0, 1, {0, 22}, console::RunEnd::ProgramStart},
        {"no", 1, 0, {0, 22}, console::RunEnd::EntryReturned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const console::RunResult r = run_module([&] {
            settings_set_auto_save(c.auto_save);
            answer_questions({{22, {c.answer}}});
            take_item(5);
            g_presses.push_back({kScenePause, kKeyStart});
            press_start_in_next_frame();
            EXPECT_EQ(c.answer, 0) << "the module should have left";
            EXPECT_EQ(input_passes(kScenePause).back().cursor, 5);
            EXPECT_EQ(shell_end_play_requests, 0);
            SystemDataRef sd;
            EXPECT_EQ(sd->quitRequested, 0);
            EXPECT_EQ(sd->playMode, 0);
        });
        EXPECT_EQ(g_opened, c.opened);
        EXPECT_EQ(r.end, c.end) << r.message;
        if (c.end == console::RunEnd::ProgramStart) {
            EXPECT_EQ(r.program_start.path, kFrontEndPath);
        }
        if (c.auto_save == 1 && c.answer == 1) {
            EXPECT_EQ(g_quit_at_save, 1);
        }
    }
}

}  // namespace
