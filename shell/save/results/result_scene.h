// CResultScene: scene 8, the results of a recorded play. It shows the turn
// prompt (result_change_prompt.h) over a white screen, fades to the list of
// 21 rows with their coins (result_list.h), waits for a button, brings the
// prompt's title back upright, and hands over: to the save scene when the
// auto-save switch is on, else to the front end when the player is leaving,
// else back to the game. Circle skips the counting, START the whole screen
// up to its last hold.
//
// States: 0 loading (one row built per frame, the loading caption shown),
// 1 prompt, 2 fade in, 3 counting, 4 showing, 5 fade out, 6 hold, 7 title
// out, 8 end. Main thread only, inside the scene manager's modal frames.
#pragma once
#include <cstdint>

#include "shell/graphics/linear.h"
#include "shell/graphics/scenes/scene.h"
#include "shell/platform/util/object_list.h"

class CResultChangePrompt;
class CResultList;
class CTileBackground;

// The buttons of the screen (logical bits of the current player's pad).
constexpr int32_t kResultSkipCount = 0x100;   // circle
constexpr int32_t kResultSkipAll = 0x4000;    // START
constexpr int32_t kResultAnyButton = 0x4f00;  // circle, cross, triangle, square, START

enum ResultState : int32_t {
    kResultLoading, kResultPrompt, kResultFadeIn, kResultCounting, kResultShowing,
    kResultFadeOut, kResultHold, kResultTitleOut, kResultEnd,
};

class CResultScene : public CScene {
public:
    static constexpr int32_t kHoldFrames = 100;
    static constexpr int32_t kEndFrames = 6;

    CResultScene() = default;
    ~CResultScene() override;

    // Builds the pages and the background; the first row is built at once.
    void Init();
    int32_t Update() override;
    void Draw() override;
    // Deletes the background, the prompt and the list.
    void Terminate() override;
    // The hand-over at the end.
    void Leave();
    // The player's press on the shown list: the list flies off and the
    // screen fades out towards the hand-over.
    void Dismiss();

    static constexpr int32_t kLeaveFadeFrames = 20;

    CObjectList objects;
    CLinear<float> fade{0.0f};
    CResultChangePrompt* prompt = nullptr;
    CResultList* list = nullptr;
    CTileBackground* background = nullptr;
    int32_t state = kResultLoading;
    int32_t wait = 0;
    uint8_t skipping = 0;
    int32_t loading_texture = -1;

private:
    // One state's step; true when the scene has finished.
    bool StepState();
    int32_t& Pressed();
};

// The scene table's row 8: constructs the scene and runs its Init.
// (Declared in scene_table.h.)
