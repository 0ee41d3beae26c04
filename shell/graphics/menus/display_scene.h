// The display settings screen (scene 3): the display mode (0, 1, or 2 for the
// rotated picture; 3 when the game offers no choice, and the row cannot be
// changed) and the screen size. Every change is written to the settings at
// once, so the game's picture behind the menu shows it from the next frame;
// back writes the values of the opening back. When the screen has closed the
// menus and the pad directions follow the display mode left behind.
#pragma once
#include <cstdint>

#include "shell/graphics/menus/settings_window_scene.h"

// The cursor's rows.
constexpr int32_t kDisplayRowMode = 0, kDisplayRowSize = 1;
// Display modes the screen knows.
constexpr int32_t kDisplayModeRotated = 2, kDisplayModeFixed = 3;

class CDisplayScene : public CSettingsWindowScene {
public:
    CDisplayScene();
    ~CDisplayScene() override;

    // The window's steps (display_scene_update).
    int32_t Update() override;

    int32_t opening_mode = 0;  // display mode and screen size at opening
    int32_t opening_size = 0;

private:
    void Init() override;
    void AddWidgets() override;
    void InputStep() override;
    void DrawRows() override;
    void Closed() override;

    // Moves the cursor's row by +1 or +2 (-1 modulo 3).
    void Change(int32_t by);
};

// The display-settings scene's update operation: the settings window's steps
// (CSettingsWindowScene::Update). A module may have its own form
// (shell/platform/replaceable.h).
int32_t display_scene_update(CDisplayScene& scene);
