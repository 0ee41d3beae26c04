// The sound settings screen (scene 2): the music (BGM) and effect (SE)
// master volumes, 0.0 to 1.0, each shown as a gauge and moved by 0.01 a frame
// while increase or decrease is held. A sample sound previews the edited
// level on the first frame of holding and every 15 frames after. Decide stores
// both volumes in the settings and hands them to the sound API; back puts the
// sound API's masters back to the stored ones.
//
// While the screen is open the music keeps the master it had: the edited BGM
// level is heard only through the preview, and after each preview the SE
// master holds the edited SE level.
#pragma once
#include <cstdint>

#include "shell/graphics/menus/settings_window_scene.h"
#include "shell/graphics/windows/gauge_list.h"

// The cursor's rows.
constexpr int32_t kSoundRowBgm = 0, kSoundRowSe = 1;
// Frames of holding between two previews.
constexpr int32_t kSoundPreviewEvery = 15;

class CSoundScene : public CSettingsWindowScene {
public:
    CSoundScene();
    ~CSoundScene() override;

    CGaugeList* gauges = nullptr;
    float bgm_volume = 0.0f;  // the edited values
    float se_volume = 0.0f;

private:
    void Init() override;
    void AddWidgets() override;
    void InputStep() override;
    void DrawRows() override;
    void DestroyWidgets() override;

    float& RowVolume() { return cursor == kSoundRowBgm ? bgm_volume : se_volume; }
    void Preview();
};
