// The window life the sound and display settings screens share: a window
// frame that grows open, a title plate, a two-row item list and the button
// guide under a second window id, the screen's input step once a frame, then
// the widgets torn down and the frame shrunk closed before the scene ends.
//
// Update answers 1 (keep running and draw) until the frame has closed, then
// terminates the scene and answers 0. Draw dims the game's picture and, once
// the list exists, draws the screen's rows. Main thread only.
#pragma once
#include <cstdint>

#include "shell/graphics/menus/menu_directions.h"
#include "shell/graphics/scenes/scene.h"
#include "shell/graphics/windows/guide_window.h"
#include "shell/graphics/windows/item_list.h"
#include "shell/graphics/windows/title_plate.h"
#include "shell/graphics/windows/window_frame.h"

enum SettingsScenePhase : uint8_t { kSettingsPhaseNew = 0, kSettingsPhaseRunning = 1, kSettingsPhaseFinished = 2 };

// Steps of the running phase.
enum SettingsSceneStep : uint8_t {
    kSettingsStepOpen = 0,        // the frame starts to grow
    kSettingsStepWaitOpen = 1,    // until it has grown
    kSettingsStepBuild = 2,       // the widgets, then the input step in the same frame
    kSettingsStepInput = 3,       // the screen's input, once a frame
    kSettingsStepTearDown = 4,    // the widgets destroyed, their id freed
    kSettingsStepClose = 5,       // the frame shrinks; then the phase ends
};

// What differs between the two screens' windows.
struct SettingsWindowLayout {
    int32_t width, height;  // of the frame
    int32_t title;          // caption of the title plate
};

class CSettingsWindowScene : public CScene {
public:
    ~CSettingsWindowScene() override;

    int32_t Update() override;
    void Draw() override;
    // Destroys every widget, frees both window ids; phase and step back to 0.
    void Terminate() override;

    CWindowFrame* frame = nullptr;
    CTitlePlate* title = nullptr;
    CItemList* list = nullptr;
    CGuideWindow* guide = nullptr;
    uint8_t phase = kSettingsPhaseNew;
    uint8_t step = kSettingsStepOpen;
    int32_t cursor = 0;
    uint8_t frame_id = 0;
    uint8_t widget_id = 0;
    MenuDirectionMasks directions{};

protected:
    explicit CSettingsWindowScene(const SettingsWindowLayout& layout) : layout_(layout) {}

    // The screen's own set-up on its first update; it calls OpenFrameWindow.
    virtual void Init() = 0;
    // The screen's widgets beyond the title, the list and the guide (the
    // list's items are placed here too), registered under widget_id.
    virtual void AddWidgets() = 0;
    virtual void InputStep() = 0;
    // The rows' texts (the list exists).
    virtual void DrawRows() = 0;
    // Destroys the screen's own widgets (already unregistered). A screen with
    // widgets of its own calls Terminate in its destructor, while this still
    // reaches them.
    virtual void DestroyWidgets() {}
    // The frame has closed: the screen's last word before it ends.
    virtual void Closed() {}

    // A new frame registered under a free window id, and the direction masks
    // of the current display.
    void OpenFrameWindow();
    // Registers a widget under the widget window id.
    void AddWidget(CWidget* widget);
    int32_t Rotated();

private:
    void RunStep();
    void StepOpen();
    void StepWaitOpen();
    void StepBuild();
    void StepInput();
    void StepTearDown();
    void StepClose();
    void RemoveWidgets();

    SettingsWindowLayout layout_;
};

// Where the frames of the settings screens grow from: the centre of their
// window, in the turned layout on the rotated display.
constexpr int32_t kSettingsFrameX = 240, kSettingsFrameY = 116;
constexpr int32_t kSettingsFrameRotatedX = 136, kSettingsFrameRotatedY = 164;
// The scale mode of the settings screens' texts (0.7).
constexpr int32_t kSettingsTextScaleMode = 1;
constexpr uint32_t kSettingsTextBlack = 0xFF000000u;
constexpr uint32_t kSettingsTextGrey = 0xFF999999u;
