/*
 * Asks a two-answer question by running one step per frame through a table of member functions,
 * each step raising the counter when its work is done. Init comes first: it chooses the message
 * and opens a frame sized to it, and the set-up step then registers that frame with the window
 * manager. The text and answers exist only between the build and remove steps, with text_shown
 * telling Draw when to write the message. The cursor doubles as the result and is left untouched
 * by Terminate, so the answer can still be read after closing.
 */
#include "shell/graphics/menus/message_box_scene.h"

#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/guide_window.h"
#include "shell/graphics/windows/item_list.h"
#include "shell/graphics/windows/popup_frame.h"
#include "shell/graphics/windows/window_frame.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/graphics/windows/window_pieces.h"
#include "shell/platform/controller.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"

namespace {

constexpr uint32_t kTextColour = 0xFF000000;
constexpr int32_t kTextLayer = 3;
constexpr int32_t kSoundMove = 1, kSoundDecide = 2;
constexpr int32_t kGuideDecide = 1;

// Where the window stands, and how wide it may grow, on each display.
struct Placement {
    // x and y are handed to the frame's Open; max_width caps the width that Init derives from the
    // text.
    int32_t x, y, max_width;
};
constexpr Placement kNormal{240, 116, 480};
constexpr Placement kRotated{136, 164, 272};
// The window the set-up opens when none was opened yet.
constexpr int32_t kFallbackWidth = 216, kFallbackHeight = 160;

bool rotated_display() {
    CSharedRef<CWindowMng> wm;
    return *wm->RotatedFlag() != 0;
}

}  // namespace

// For id 18 sharing wins over rotation: sharing on a rotated display gives 39, not 38.
int32_t CMessageBoxScene::MessageOf(int32_t id, bool rotated, bool sharing) {
    switch (id) {
        case 18: return sharing ? 39 : rotated ? 38 : 37;
        case 19: return rotated ? 44 : 43;
        case 20: return 45;
        case 21: return 46;
        case 22: return rotated ? 41 : 40;
        case 23: return 42;
        case 24: return rotated ? 12 : 11;
        default: return -1;
    }
}

CMessageBoxScene::~CMessageBoxScene() { Terminate(); }

void CMessageBoxScene::Init(int32_t id) {
    const bool rotated = rotated_display();
    {
        CSharedRef<CSystemData> sd;
        message_file = kMesMenu;
        message = MessageOf(id, rotated, sd->gameSharing == 1);
    }
    CSharedRef<CMessageManager> mm;
    // Draw sets the same scale mode, so the text is measured as it will be drawn.
    mm->SetScaleMode(1);
    int32_t tw = 0, th = 0;
    mm->Measure(message_file, message, &tw, &th, -1);
    const Placement& at = rotated ? kRotated : kNormal;
    // The 32 is the margin Draw takes off again as fw - 32, and the 60 leaves room for the
    // answers. A text of 100 by 20 gives 132 by 80, widened to 168 by 80; one 500 wide gives 532,
    // cut to 480, or to 272 when rotated.
    int32_t w = tw + 32, h = th + 60;
    if (w < kMinWidth) w = kMinWidth;
    if (h < kMinHeight) h = kMinHeight;
    if (w > at.max_width) w = at.max_width;
    if (frame == nullptr) {
        frame = new CWindowFrame;
        frame->Open(at.x, at.y, w, h);
    }
    if (text_shown == 0) cursor = 1;  // the second answer is preselected
}

int32_t CMessageBoxScene::Update() {
    using Step = void (CMessageBoxScene::*)();
    static constexpr Step kTable[kSteps] = {
        &CMessageBoxScene::StepSetUp,         &CMessageBoxScene::StepWaitOpen,
        &CMessageBoxScene::StepBuildButtons,  &CMessageBoxScene::StepInput,
        &CMessageBoxScene::StepRemoveButtons, &CMessageBoxScene::StepClose,
    };
    // The range test guards the table index. When the close step raises step to 6, the test below
    // sees it in the same call, so the scene ends without an extra frame.
    if (step >= 0 && step < kSteps) {
        const Step run = kTable[step];
        (this->*run)();
    }
    if (step < kSteps) return kSceneDraw;
    Terminate();
    return kSceneFinished;
}

void CMessageBoxScene::StepSetUp() {
    // Init leaves the cursor at 1, so this applies to a scene whose Init has not run.
    if (cursor == -1) cursor = 0;
    text_shown = 0;
    CSharedRef<CWindowMng> wm;
    frame_window = wm->FreeId();
    const bool rotated = *wm->RotatedFlag() != 0;
    if (frame == nullptr) {
        const Placement& at = rotated ? kRotated : kNormal;
        frame = new CWindowFrame;
        frame->Open(at.x, at.y, kFallbackWidth, kFallbackHeight);
    }
    wm->Add(frame, static_cast<uint8_t>(frame_window));
    directions = menu_direction_masks(rotated ? 1 : 0);
    ++step;
}

void CMessageBoxScene::StepWaitOpen() {
    // With neither window present the result is 1, so the step passes at once instead of waiting
    // forever. StepClose does the same.
    const int opened = frame != nullptr ? frame->Update() : popup != nullptr ? popup->Update() : 1;
    if (opened == 1) ++step;
}

void CMessageBoxScene::StepBuildButtons() {
    CSharedRef<CWindowMng> wm;
    // The answers get an id apart from the frame's, so they can be removed while the frame is
    // still closing.
    button_window = wm->FreeId();
    int32_t fx = 0, fy = 0, fw = 0, fh = 0;
    if (frame != nullptr) frame->GetRect(&fx, &fy, &fw, &fh);
    else if (popup != nullptr) popup->GetRect(&fx, &fy, &fw, &fh);
    buttons = new CItemList(2);
    // Two fields of 60 with a gap of 20, centred as a pair: in a 168-wide window they cover 14-74
    // and 94-154.
    buttons->SetItem(0, fw / 2 - 70, fh - 24, 60);
    buttons->SetItem(1, fw / 2 + 10, fh - 24, 60);
    buttons->SetText(0, kMesMenu, kFirstAnswer);
    buttons->SetText(1, kMesMenu, kSecondAnswer);
    buttons->Select(cursor);
    buttons->style = frame == nullptr && popup != nullptr ? 1 : 0;
    guide = new CGuideWindow;
    guide->SetGuide(kGuideDecide);
    wm->Add(buttons, static_cast<uint8_t>(button_window));
    wm->Add(guide, static_cast<uint8_t>(button_window));
    // Set here rather than at set-up, so the message appears only once the window has opened.
    text_shown = 1;
    ++step;
}

// Moving accepts key repeat, but deciding needs a fresh press. A direction takes precedence over
// decide, so one frame cannot both switch the answer and take it.
void CMessageBoxScene::StepInput() {
    const KeyState& k = key_states[0];
    const int32_t moved = k.pressed | k.repeat;
    const int32_t before = cursor;
    // Either direction toggles between the two answers.
    if ((moved & directions.decrease) != 0 || (moved & directions.increase) != 0) {
        cursor = (cursor + 1) % 2;
    } else if ((k.pressed & kKeyDecide) != 0) {
        ++step;
        menu_se_play(kSoundDecide);
    }
    if (buttons != nullptr) buttons->Select(cursor);
    if (cursor != before) menu_se_play(kSoundMove);
}

void CMessageBoxScene::StepRemoveButtons() {
    DestroyButtons();
    // Cleared with the answers, so no message is drawn over the closing window.
    text_shown = 0;
    ++step;
}

void CMessageBoxScene::StepClose() {
    const int closed = frame != nullptr ? frame->Close() : popup != nullptr ? popup->Close() : 1;
    if (closed == 1) ++step;
}

// Called by the remove step and again by Terminate; the null pointers and the -1 make the second
// call do nothing.
void CMessageBoxScene::DestroyButtons() {
    delete buttons;
    buttons = nullptr;
    delete guide;
    guide = nullptr;
    if (button_window != -1) {
        CSharedRef<CWindowMng> wm;
        wm->Remove(static_cast<uint8_t>(button_window));
        button_window = -1;
    }
}

void CMessageBoxScene::Draw() {
    CSharedRef<CWindowMng> wm;
    wm->DimScreen(1);
    CSharedRef<CMessageManager> mm;
    // The message depends on text_shown and the answers on their own pointer, so Draw works in
    // every step, including before the window has opened.
    if (text_shown != 0) {
        int32_t fx = 0, fy = 0, fw = 0, fh = 0;
        if (frame != nullptr) frame->GetRect(&fx, &fy, &fw, &fh);
        else if (popup != nullptr) popup->GetRect(&fx, &fy, &fw, &fh);
        mm->display_mode = *wm->RotatedFlag();
        mm->SetScaleMode(1);
        mm->Draw(message_file, message, 16, 12, fw - 32, kTextLayer, kTextColour, wm->Resources().group);
    }
    if (buttons != nullptr) {
        mm->SetScaleMode(1);
        buttons->DrawText(0, kTextColour, 1, 1);
        buttons->DrawText(1, kTextColour, 1, 1);
    }
}

void CMessageBoxScene::Terminate() {
    DestroyButtons();
    delete frame;
    frame = nullptr;
    delete popup;
    popup = nullptr;
    if (frame_window != -1) {
        CSharedRef<CWindowMng> wm;
        wm->Remove(static_cast<uint8_t>(frame_window));
        frame_window = -1;
    }
    // Back to the set-up step, so another Update would start the question over.
    step = 0;
}

CScene* scene_make_message_box(int32_t id) {
    auto* scene = new CMessageBoxScene;
    scene->Init(id);
    return scene;
}
