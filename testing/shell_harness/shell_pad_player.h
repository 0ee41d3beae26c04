// A player at pad 1 who looks at the shell's open screen (its scene, its
// cursor and its item texts) and answers with the pad, as a person would.
// Every action is a press of the console's pad; the program is never written
// to. What the player does while no shell screen is open is the game's: a
// module's player derives and gives `game`.
//
// The shell's side of the road: in the play-mode menu the cursor moved onto
// new game (or the play a module's player names), wherever it stood, and
// decide; in the pause menu the cursor moved
// onto its quit, decide; every question then answered yes (leave, keep the
// record, make the save data), the results screen watched until its list has
// been counted and then left. Each screen the player answers is noted with
// the vertical blank at which it stood still, for the frames kept at that
// blank.
#pragma once
#include <cstdint>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "shell/graphics/menus/message_box_scene.h"
#include "shell/graphics/menus/pause_menu_scene.h"
#include "shell/graphics/menus/play_mode_scene.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/windows/item_list.h"
#include "shell/save/results/result_scene.h"
#include "shell/save/save_flow.h"
#include "shell/save/scenes/result_save_scene.h"
#include "shell/save/scenes/save_scene.h"

namespace shell_harness {

// The vertical blanks at which the player saw each screen stand still (0
// when it never showed).
struct SeenScreens {
    uint32_t pause_menu_on_quit = 0;  // the pause menu, its cursor on the quit
    uint32_t quit_question = 0;       // question 22
    uint32_t save_question = 0;       // question 19 or 20: keep the play's record
    uint32_t records = 0;             // the results list, counted
    uint32_t play_mode_cursor = 0;    // the play-mode menu's cursor when it first read it
    uint32_t play_mode_items = 0;     // its item count
    uint32_t play_started = 0;        // the blank of the press that started the game
    bool selected_new_game = false;
    bool played = false;              // the game side's play ended in the pause
};

class ShellPadPlayer {
public:
    virtual ~ShellPadPlayer() = default;

    // One look at the screen and at most one press; called once a vertical
    // blank.
    void step(SeenScreens& seen) {
        const uint32_t now = console::display::GetVcount();
        if (now < quiet_until_) return;
        CSceneManager* m = scene_manager();
        const int32_t top = m != nullptr ? m->Top() : -1;
        const int32_t id = top >= 0 ? m->Stack(top).id : -1;
        CScene* scene = top >= 0 ? m->Stack(top).scene : nullptr;
        if (id != last_id_ || scene != last_scene_) {
            last_id_ = id, last_scene_ = scene, steady_ = 0;
            return;
        }
        ++steady_;
        if (id < 0) return game(seen, now);
        if (scene == nullptr || steady_ < kSettle) return;
        if (id == kScenePause) return pause_menu(static_cast<CPauseMenuScene*>(scene), seen, now);
        if (id >= kScenePlayModeFirst && id <= kScenePlayModeLast)
            return play_mode(static_cast<CPlayModeScene*>(scene), seen);
        if (id >= kSceneMessageBoxFirst && id <= kSceneMessageBoxLast)
            return question(static_cast<CMessageBoxScene*>(scene), id, seen, now);
        if (id == kSceneResultSave) return result_save(static_cast<CResultSaveScene*>(scene));
        if (id == kSceneResult) return results(static_cast<CResultScene*>(scene), seen, now);
        if (id >= kSceneSaveFirst && id <= kSceneSaveLast) return save(static_cast<CSaveScene*>(scene));
    }

protected:
    static constexpr int kSettle = 12;  // blanks a screen stands before the player answers
    static constexpr uint32_t kStart = console::ctrl::kStart, kSelect = console::ctrl::kSelect;
    static constexpr uint32_t kUp = console::ctrl::kUp, kDown = console::ctrl::kDown;
    static constexpr uint32_t kLeft = console::ctrl::kLeft, kCross = console::ctrl::kCross;

    // The game's side, while no shell screen is open: `steady` blanks have
    // passed since the last press or screen change.
    virtual void game(SeenScreens& seen, uint32_t now) = 0;
    int steady() const { return steady_; }

    // The play-mode menu's items he decides on (either text): the new game,
    // unless a module's player wants another of the menu's plays.
    int32_t play_items_[2] = {kPlayItemNewGame, kPlayItemNewGameAlt};

    // A press of two blanks now; the player then looks away for `wait` blanks.
    void press(uint32_t buttons, uint32_t now, uint32_t wait = 10) {
        console::test::pad_press(buttons, console::test::kNow, 2);
        quiet_until_ = now + wait;
        steady_ = 0;
    }

private:
    // The index of the first item whose text is one of the messages, -1 for none.
    static int32_t item_showing(const CItemList* list, int32_t a, int32_t b) {
        if (list == nullptr) return -1;
        for (int32_t i = 0; i < list->count; ++i)
            if (list->items[i].message == a || list->items[i].message == b) return i;
        return -1;
    }

    // Moves a list's cursor onto `target` by the shorter way, then decides.
    void onto(int32_t cursor, int32_t target, int32_t count, uint32_t now) {
        if (cursor == target) return press(kCross, now, 20);
        const int32_t down = (target - cursor + count) % count;
        press(down <= count - down ? kDown : kUp, now, 6);
    }

    void play_mode(CPlayModeScene* s, SeenScreens& seen) {
        if (s->step != kPlayModeStepInput || s->list == nullptr) return;
        const uint32_t now = console::display::GetVcount();
        if (seen.play_mode_items == 0) {
            seen.play_mode_cursor = static_cast<uint32_t>(s->cursor);
            seen.play_mode_items = static_cast<uint32_t>(s->list->count);
        }
        const int32_t target = item_showing(s->list, play_items_[0], play_items_[1]);
        if (target < 0) return;
        if (s->cursor == target) {
            seen.selected_new_game = true;
            seen.play_started = now;
        }
        onto(s->cursor, target, s->list->count, now);
    }

    void pause_menu(CPauseMenuScene* s, SeenScreens& seen, uint32_t now) {
        if (s->step != kPauseStepInput || s->list == nullptr) return;
        const int32_t quit = item_showing(s->list, kPauseChoiceQuit, kPauseChoiceQuit);
        if (quit < 0) return;
        if (s->cursor == quit && seen.pause_menu_on_quit == 0) {
            seen.pause_menu_on_quit = now;
            return press(0, now, 4);  // a look before the decision
        }
        onto(s->cursor, quit, s->list->count, now);
    }

    // Every question is answered with its first answer (yes).
    void question(CMessageBoxScene* s, int32_t id, SeenScreens& seen, uint32_t now) {
        if (s->step != 3 || s->buttons == nullptr) return;
        if (s->cursor != 0) return press(kLeft, now, 6);
        uint32_t& mark = id == 22 ? seen.quit_question : id == 19 || id == 20 ? seen.save_question : unused_;
        if (mark == 0) {
            mark = now;
            return press(0, now, 4);
        }
        press(kCross, now, 20);
    }

    void result_save(CResultSaveScene* s) {
        const uint32_t now = console::display::GetVcount();
        if (!CResultSaveScene::Prompts(s->state) || !s->BandOpen()) return;
        if (CResultSaveScene::AsksYesNo(s->state) && s->choice.cursor != 0) return press(kLeft, now, 6);
        press(kCross, now, 20);
    }

    void results(CResultScene* s, SeenScreens& seen, uint32_t now) {
        if (s->state != kResultShowing) return;
        if (seen.records == 0) {
            // The list stands counted for a while before the player leaves it.
            if (++showing_ < 60) return;
            seen.records = now;
            return press(0, now, 4);
        }
        press(kCross, now, 40);
    }

    void save(CSaveScene* s) {
        const uint32_t now = console::display::GetVcount();
        if (s->flow == nullptr || s->choice == nullptr || !s->BandOpen()) return;
        const int32_t kind = s->flow->PromptKind();
        if (kind == kPromptQuestion && s->choice->cursor != 0) return press(kLeft, now, 6);
        if (kind == kPromptQuestion || kind == kPromptTell) press(kCross, now, 20);
    }

    uint32_t quiet_until_ = 0, unused_ = 0;
    int32_t last_id_ = -2;
    CScene* last_scene_ = nullptr;
    int steady_ = 0, showing_ = 0;
};

}  // namespace shell_harness
