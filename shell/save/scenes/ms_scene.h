// CMsScene: scene 17, the memory-stick error dialogue of a failed checkpoint
// operation. The save content asks for it after a failure; it explains the
// error on a band, offers retrying, creating new data or deleting other data,
// and ends either with the checkpoint stored or with the player going on
// without saving (the last saved block back in the checkpoint image, the
// automatic save switched off).
#pragma once
#include <cstdint>

#include "shell/graphics/scenes/scene.h"
#include "shell/graphics/windows/band_window.h"
#include "shell/graphics/windows/guide_window.h"
#include "shell/save/ms_request.h"
#include "shell/save/scenes/choice_cursor.h"

class CMsScene : public CScene {
public:
    static constexpr int32_t kStates = 18;
    static constexpr int32_t kFinished = 18;

    CMsScene() = default;
    ~CMsScene() override;

    // 1 while the dialogue runs, 0 once it has closed (state 18).
    int32_t Update() override;
    void Draw() override;
    // The saved copy kept up to date, the guide window removed.
    void Terminate() override;

    // The message of a state (-1: none) and whether it asks yes or no.
    static int32_t MessageOf(int32_t state);
    static bool AsksYesNo(int32_t state);
    static bool Prompts(int32_t state) { return MessageOf(state) >= 0 && state != 15; }
    // The dialogue's state for a save content result (before the stick flag).
    static int32_t ErrorStateOf(int32_t result);
    // The dialogue's state for a save request that failed with this result.
    static int32_t SaveFaultState(int32_t result);

    bool BandOpen() const { return !band.height.Moving() && band.height.value == band.full; }
    bool BandClosed() const { return !band.height.Moving() && band.height.value == 0; }

    int32_t messageSlot = -1;
    int32_t layer = -1;
    int32_t started = 0;
    int32_t windowId = -1;
    uint8_t stickMissing = 0;
    CMsRequest request;
    int32_t state = 0;
    CChoiceCursor choice;
    CBandWindow band;
    CGuideWindow guide;

private:
    void SetUp();
    void Handle(int32_t answer);
    void Restart(int32_t mode, int32_t next_state);
    void SetGuide(int32_t type);
    void OpenPrompt();
    void AnswerCreate(int32_t answer);
    bool rotated_ = false;
    int32_t frames_ = 0;
};

// The scene table's row 17.
CScene* scene_make_ms(int32_t id);
