/*
 * Carries a settings window through opening, building, input and closing, one step per update. The
 * contents come from outside this code: layout_ gives size and title, while AddWidgets, InputStep,
 * DrawRows, DestroyWidgets and Closed are called at fixed points for the particular screen. Update
 * ends the scene one call after the frame has shrunk.
 */
#include "shell/graphics/menus/settings_window_scene.h"

#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/util/singleton.h"

namespace {

constexpr int32_t kListItems = 2;
constexpr int32_t kGuideDecideBack = 3;  // decide and back

}  // namespace

CSettingsWindowScene::~CSettingsWindowScene() { Terminate(); }

int32_t CSettingsWindowScene::Update() {
    switch (phase) {
    case kSettingsPhaseNew:
        Init();
        phase = kSettingsPhaseRunning;
        RunStep();
        return kSceneDraw;
    case kSettingsPhaseRunning:
        RunStep();
        return kSceneDraw;
    case kSettingsPhaseFinished:
        Terminate();
        return kSceneFinished;
    default:
        return kSceneDraw;
    }
}

void CSettingsWindowScene::Draw() {
    CSharedRef<CWindowMng> wm;
    wm->DimScreen(1);
    // The list exists only between StepBuild and RemoveWidgets, so rows are not drawn while the
    // frame grows or shrinks.
    if (list != nullptr) DrawRows();
}

void CSettingsWindowScene::Terminate() {
    // An id is freed only while this scene holds it: a scene ended before its
    // first update must not take another window's widgets away.
    if (title != nullptr || list != nullptr || guide != nullptr) RemoveWidgets();
    if (frame != nullptr) {
        CSharedRef<CWindowMng> wm;
        wm->Remove(frame_id);
        delete frame;
        frame = nullptr;
    }
    phase = kSettingsPhaseNew;
    step = kSettingsStepOpen;
}

// Has to run before the first StepOpen, which uses frame without a null test.
void CSettingsWindowScene::OpenFrameWindow() {
    CSharedRef<CWindowMng> wm;
    frame = new CWindowFrame;
    frame_id = wm->FreeId();
    wm->Add(frame, frame_id);
    directions = menu_direction_masks(Rotated());
}

// Valid only once StepBuild has chosen widget_id. Everything added here shares that id, so a
// single Remove takes it all out.
void CSettingsWindowScene::AddWidget(CWidget* widget) {
    CSharedRef<CWindowMng> wm;
    wm->Add(widget, widget_id);
}

int32_t CSettingsWindowScene::Rotated() {
    CSharedRef<CWindowMng> wm;
    return *wm->RotatedFlag();
}

void CSettingsWindowScene::RunStep() {
    using Step = void (CSettingsWindowScene::*)();
    static constexpr Step kSteps[] = {
        &CSettingsWindowScene::StepOpen,  &CSettingsWindowScene::StepWaitOpen, &CSettingsWindowScene::StepBuild,
        &CSettingsWindowScene::StepInput, &CSettingsWindowScene::StepTearDown, &CSettingsWindowScene::StepClose,
    };
    if (step >= sizeof kSteps / sizeof kSteps[0]) return;
    const Step run = kSteps[step];
    (this->*run)();
}

void CSettingsWindowScene::StepOpen() {
    CSharedRef<CWindowMng> wm;
    wm->Open(frame_id);
    const bool rotated = Rotated() != 0;
    frame->Open(rotated ? kSettingsFrameRotatedX : kSettingsFrameX, rotated ? kSettingsFrameRotatedY : kSettingsFrameY,
                layout_.width, layout_.height);
    // A frame that is already at full size skips the waiting step; the widgets are still built on
    // the next update.
    step = frame->Update() == 1 ? kSettingsStepBuild : kSettingsStepWaitOpen;
}

void CSettingsWindowScene::StepWaitOpen() {
    if (frame->Update() == 1) step = kSettingsStepBuild;
}

void CSettingsWindowScene::StepBuild() {
    CSharedRef<CWindowMng> wm;
    widget_id = wm->FreeId();
    title = new CTitlePlate;
    title->width = layout_.width;
    title->title = layout_.title;
    AddWidget(title);
    list = new CItemList(kListItems);
    list->style = 0;
    AddWidget(list);
    // Called once the title and list exist, so the screen can fill the list, and before the guide
    // is registered.
    AddWidgets();
    guide = new CGuideWindow;
    AddWidget(guide);  // the guide lays out for the display it is registered on
    guide->SetGuide(kGuideDecideBack);
    step = kSettingsStepInput;
    InputStep();
}

// Nothing here moves on from this step; the window stays open until step is set to
// kSettingsStepTearDown.
void CSettingsWindowScene::StepInput() { InputStep(); }

void CSettingsWindowScene::StepTearDown() {
    RemoveWidgets();
    // The frame starts to shrink on the next update, not in this one.
    step = kSettingsStepClose;
}

void CSettingsWindowScene::StepClose() {
    if (frame->Close() != 1) return;
    step = kSettingsStepOpen;
    phase = kSettingsPhaseFinished;
    // Called last, so any change it makes to step or phase stands. The frame object still exists
    // here; Terminate deletes it.
    Closed();
}

void CSettingsWindowScene::RemoveWidgets() {
    CSharedRef<CWindowMng> wm;
    wm->Remove(widget_id);
    delete title;
    title = nullptr;
    delete list;
    list = nullptr;
    delete guide;
    guide = nullptr;
    // By now the shared id has been removed and title, list and guide are null, so this must not
    // rely on them.
    DestroyWidgets();
}
