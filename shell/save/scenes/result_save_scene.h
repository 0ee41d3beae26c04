// CResultSaveScene: scene 7, the close of a recorded play. When the title had
// a checkpoint from a local play, the checkpoint is given up (this title's
// record marked unused and the checkpoint file saved), with the memory-stick
// error dialogue on a band when that save fails; then the play recorder
// computes the results and the results screen (scene 8) follows. A player who
// gives up saving drops the recorded play without results.
#pragma once
#include <cstdint>

#include "shell/graphics/scenes/scene.h"
#include "shell/graphics/windows/band_window.h"
#include "shell/save/ms_request.h"
#include "shell/save/scenes/choice_cursor.h"

class CGuideWindow;
class CTileBackground;

class CResultSaveScene : public CScene {
public:
    static constexpr int32_t kStates = 14;
    static constexpr int32_t kFinished = 14;

    CResultSaveScene();
    ~CResultSaveScene() override;

    void Init();
    // 1 while running, 0 once finished (state 14).
    int32_t Update() override;
    void Draw() override;
    // Requests what follows: the results (scene 8) after a saved or absent
    // checkpoint; after giving up, the last saved block back in the
    // checkpoint image and the system-data save (scene 10) when the automatic
    // save is on.
    void Terminate() override;
    // What Terminate requests, by how the scene ended (the paragraph above).
    void HandOver();

    static int32_t MessageOf(int32_t state);
    static bool AsksYesNo(int32_t state);
    static bool Prompts(int32_t state) { return state >= 2 && state <= 10; }

    bool BandOpen() const { return !band.height.Moving() && band.height.value == band.full; }

    int32_t state = 0;
    int32_t messageSlot = -1;
    int32_t layer = -1;
    int32_t windowId = -1;
    CMsRequest request;
    CChoiceCursor choice;
    CBandWindow band;
    CGuideWindow* guide = nullptr;
    CTileBackground* background = nullptr;
    int32_t result = 0;
    int32_t delay = 0;

private:
    void OpenPrompt();
    void ClosePrompt();
    void Restart(int32_t mode, int32_t next_state);
    // Steps the request; true once it has finished, with `result` taken.
    bool RequestEnded();
    void Handle(int32_t answer);
    void Release();
    bool rotated_ = false;
    int32_t frames_ = 0;
};

// The scene table's row 7.
CScene* scene_make_result_save(int32_t id);
