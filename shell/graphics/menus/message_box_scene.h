// CMessageBoxScene: the shell's yes/no question, scenes 18-24. Each id shows
// one fixed message of "MENU.MES" in a window sized to the text, with the two
// answers ("yes" first, "no" second) below it; there is no cancel, and the
// second answer is preselected. The scene manager notes on closing whether the
// first answer was taken (_answer), and the scene below acts on it.
//
// Its steps run through a table: set-up, wait for the window to open, build
// the answers, input, remove the answers, close.
#pragma once
#include <cstdint>

#include "shell/graphics/menus/menu_directions.h"
#include "shell/graphics/scenes/scene.h"

class CWindowFrame;
class CPopupFrame;
class CItemList;
class CGuideWindow;

class CMessageBoxScene : public CScene {
public:
    static constexpr int32_t kSteps = 6;     // set-up .. close; 6 = finished
    static constexpr int32_t kFirstAnswer = 116, kSecondAnswer = 117;
    static constexpr int32_t kMinWidth = 168, kMinHeight = 80;

    CMessageBoxScene() = default;
    ~CMessageBoxScene() override;

    // Picks the message of the id and opens the window sized to it.
    void Init(int32_t id);
    // One step of the table: 1 while running, 0 (after Terminate) once closed.
    int32_t Update() override;
    void Draw() override;
    // Every widget destroyed, both window ids given back, step 0.
    void Terminate() override;
    // The answer taken: 0 the first, 1 the second.
    int32_t Answer() const override { return cursor; }

    // The message of an id (file slot 0) on the normal or rotated display,
    // in or out of game-sharing mode; -1 for an id outside 18-24.
    static int32_t MessageOf(int32_t id, bool rotated, bool sharing);

    CWindowFrame* frame = nullptr;
    CPopupFrame* popup = nullptr;  // never created here; the steps fall back on it
    CItemList* buttons = nullptr;
    CGuideWindow* guide = nullptr;
    int32_t step = 0;
    int32_t cursor = -1;
    int32_t frame_window = -1;
    int32_t button_window = -1;
    MenuDirectionMasks directions{};
    int32_t message_file = -1;
    int32_t message = -1;
    uint8_t text_shown = 0;

private:
    void StepSetUp();
    void StepWaitOpen();
    void StepBuildButtons();
    void StepInput();
    void StepRemoveButtons();
    void StepClose();
    void DestroyButtons();
};
