// CPlayModeScene: the menu with which a game starts a play (scenes 4-6, one
// object constructed with the variant id - 4). Its items: continue from the
// saved checkpoint, a new game, wireless play, other modes, or back to the
// front end. The choice reaches the game through play_mode_request
// (shell_play_words.h), read by the game once the scene has closed.
//
// A new game over a saved checkpoint asks first (question 24), and leaving for
// the front end asks question 22. Leaving with "continue" waits, without a
// window, until the save content has finished resuming. Main thread only.
#pragma once
#include <cstdint>

#include "shell/graphics/menus/menu_directions.h"
#include "shell/graphics/scenes/scene.h"

class CPopupFrame;
class CTitlePlate;
class CItemList;
class CGuideWindow;

enum PlayModePhase : uint8_t { kPlayModePhaseNew = 0, kPlayModePhaseRunning = 1, kPlayModePhaseFinished = 2 };
enum PlayModeStep : uint8_t {
    kPlayModeStepOpen = 0,      // answers of a question, else the frame starts to grow
    kPlayModeStepWaitOpen = 1,  // until its movement has ended
    kPlayModeStepBuild = 2,     // title, items and guide; then the input in the same frame
    kPlayModeStepInput = 3,
    kPlayModeStepTearDown = 4,  // the widgets go; then the closing in the same frame
    kPlayModeStepClose = 5,
};

// The items' texts (messages of "MENU.MES"); the decided one is `choice`.
constexpr int32_t kPlayItemContinue = 10;
constexpr int32_t kPlayItemNewGame = 7;
constexpr int32_t kPlayItemNewGameAlt = 27;
constexpr int32_t kPlayItemWireless = 8;
constexpr int32_t kPlayItemWirelessAlt = 9;
constexpr int32_t kPlayItemMode3 = 28;
constexpr int32_t kPlayItemMode4 = 29;
constexpr int32_t kPlayItemMode5 = 31;
constexpr int32_t kPlayItemFrontEnd = 5;
constexpr int32_t kPlayChoiceNone = -1;

constexpr int32_t kPlayModeVariants = 3;
constexpr int32_t kPlayModeMaxItems = 7;
constexpr int32_t kPlayModeFrameWidth = 216;
constexpr int32_t kPlayModeSharingShorter = 20;  // the frame without the front-end item

class CPlayModeScene : public CScene {
public:
    explicit CPlayModeScene(int32_t variant) : variant(variant) {}
    ~CPlayModeScene() override;

    int32_t Update() override;
    void Draw() override;
    // Every widget destroyed and both window ids freed; phase and step 0.
    void Terminate() override;

    // The items of a variant as the menu shows them now (the continue item
    // only with a saved checkpoint of this title, the front-end item not in
    // game-sharing mode) and the window's height; the count of items.
    static int32_t ItemsOf(int32_t variant, bool slot_used, bool sharing, int32_t* items, int32_t* height);

    CPopupFrame* frame = nullptr;
    CTitlePlate* title = nullptr;
    CItemList* list = nullptr;
    CGuideWindow* guide = nullptr;
    int32_t variant = 0;
    int32_t cursor = 0;
    uint8_t phase = kPlayModePhaseNew;
    uint8_t step = kPlayModeStepOpen;
    uint8_t spare[2] = {};
    int32_t choice = kPlayChoiceNone;
    uint8_t frame_id = 0;
    uint8_t widget_id = 0;
    MenuDirectionMasks directions{};

private:
    void Init();
    void RunStep();
    void StepOpen();
    void StepWaitOpen();
    void StepBuild();
    void StepInput();
    void StepTearDown();
    void StepClose();
    void RemoveWidgets();
    int32_t HandleAnswer();
    // The request and side effects of the decided item.
    void Decide(int32_t item);
};
