// CSaveScene: scenes 10 to 16. Scene 10 is the confirmed save of the system
// data (CSaveFlow) with its prompts on a band over the logo; scenes 11 to 16
// each run one memory-stick request and show nothing of their own (11 the
// checkpoint's save through the save content, 12 its load, 13 its delete, 14
// to 16 the direct save, load and delete).
#pragma once
#include <cstdint>

#include "shell/graphics/scenes/scene.h"
#include "shell/graphics/windows/band_window.h"
#include "shell/save/scenes/choice_cursor.h"

class CMsRequest;
class CSaveFlow;
class CTileBackground;
class CGuideWindow;

class CSaveScene : public CScene {
public:
    CSaveScene() = default;
    ~CSaveScene() override;

    // Sets the scene up for id 10-16 (another id leaves it finishing at once).
    void Init(int32_t scene_id);
    // Scene 10: 1 while the flow runs, 0 when it has finished; scenes 11-16:
    // 1 while the request runs, 0 when it has finished.
    int32_t Update() override;
    void Draw() override;
    // Everything the scene made is given back.
    void Terminate() override;

    // The request mode of scenes 11-16, -1 for another id.
    static int32_t RequestMode(int32_t scene_id);

    int32_t id = -1;
    int32_t frames = 0;
    int32_t windowId = -1;
    int32_t flowStarted = 0;
    int32_t layer = -1;
    CMsRequest* request = nullptr;
    CSaveFlow* flow = nullptr;
    CChoiceCursor* choice = nullptr;
    CTileBackground* background = nullptr;
    CGuideWindow* guide = nullptr;
    CBandWindow band;

    bool BandOpen() const { return !band.height.Moving() && band.height.value == band.full; }

private:
    int32_t UpdateFlow();
    void OpenPrompt();
    void StartFlow();
    bool rotated_ = false;
    int32_t shownGuide_ = -1;
};

// The scene table's rows 10-16.
CScene* scene_make_save(int32_t id);
