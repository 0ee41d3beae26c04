// CPauseMenuScene: the in-game menu (scene 0), opened over a running game by
// START. Six items: back to the game, display settings, sound settings,
// controls, end the current play, quit to the front end (five in game-sharing
// mode, where quitting is not offered). The settings items open their scenes
// on top of the menu; the two ending items first ask a yes/no question and
// then end the play or leave the module, saving on the way when asked to.
//
// The menu stays on the scene stack with its window closed while a settings
// screen or a question runs on top, and reopens on the same item afterwards.
// Main thread only.
#pragma once
#include <cstdint>

#include "shell/graphics/menus/menu_directions.h"
#include "shell/graphics/scenes/scene.h"

class CWindowFrame;
class CTitlePlate;
class CItemList;
class CGuideWindow;

// What the menu is doing (`choice`): the item taken, or waiting.
constexpr int32_t kPauseChoiceBack = 0;
constexpr int32_t kPauseChoiceDisplay = 1;
constexpr int32_t kPauseChoiceSound = 2;
constexpr int32_t kPauseChoiceControls = 3;
constexpr int32_t kPauseChoiceEndPlay = 4;
constexpr int32_t kPauseChoiceQuit = 5;
constexpr int32_t kPauseChoiceNone = 6;
constexpr int32_t kPauseChoiceAskedSave = 8;     // question 19 or 20 is open
constexpr int32_t kPauseChoiceAskedNoStick = 9;  // question 21 is open

enum PauseMenuPhase : uint8_t { kPausePhaseNew = 0, kPausePhaseRunning = 1, kPausePhaseFinished = 2 };
enum PauseMenuStep : uint8_t {
    kPauseStepOpen = 0,      // answers of a question, else the frame starts to grow
    kPauseStepWaitOpen = 1,  // until it has grown
    kPauseStepBuild = 2,     // title, items and guide; then the input in the same frame
    kPauseStepInput = 3,
    kPauseStepTearDown = 4,  // the widgets go; then the closing in the same frame
    kPauseStepClose = 5,     // the frame shrinks, then what the choice asks for
};

constexpr int32_t kPauseItems = 6;
constexpr int32_t kPauseFrameWidth = 216, kPauseFrameHeight = 160;
constexpr int32_t kPauseSharingShorter = 25;  // the frame without the quit item

class CPauseMenuScene : public CScene {
public:
    CPauseMenuScene() = default;
    ~CPauseMenuScene() override;

    int32_t Update() override;
    void Draw() override;
    // Every widget destroyed and both window ids freed; phase and step 0,
    // choice none.
    void Terminate() override;

    uint8_t window_id = 0;       // the frame's
    uint8_t list_window_id = 0;  // the title plate's, the list's and the guide's
    int32_t choice = kPauseChoiceNone;
    int32_t cursor = 0;
    uint8_t phase = kPausePhaseNew;
    uint8_t step = kPauseStepOpen;
    uint8_t spare[2] = {};
    CWindowFrame* frame = nullptr;
    CTitlePlate* title = nullptr;
    CItemList* list = nullptr;
    CGuideWindow* guide = nullptr;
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
    // The outcome of the question the menu asked: 1 when it acted (a scene
    // was pushed or the menu ended), 0 when the menu reopens.
    int32_t HandleAnswer();
    void EndPlay();
    void QuitPlay();
    void PlainLeave();
    void LeaveWithSave();
};

// Hooks with empty defaults for a game that follows the menu with words of
// its own: the menu has opened over the play; the menu has ended the play
// (its end of play, or its quit that keeps the play's results) and the game
// leaves the play for its end-of-play point, where the shell's update runs
// the save request the menu has raised.
void pause_menu_open_hook();
void pause_menu_end_play_hook();
