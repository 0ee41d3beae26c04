/*
 * Runs one of two jobs behind a single scene class. For the first save scene it steps a CSaveFlow,
 * shows what the flow asks on a band and writes the player's choice to flow->answer for the flow's
 * next step; for the request scenes it steps one CMsRequest until it ends. Init picks the job and
 * makes its objects, Update and Draw branch on id, and Terminate, also called by the destructor,
 * deletes what was made.
 */
#include "shell/save/scenes/save_scene.h"

#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/windows/guide_window.h"
#include "shell/graphics/windows/tile_background.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/controller.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/ms_request.h"
#include "shell/save/save_flow.h"
#include "shell/save/scenes/save_prompt.h"
#include "shell/save/system_data.h"

namespace {

constexpr int32_t kPadBlockFrames = 30;
constexpr int32_t kRotatedDisplayMode = 2;
constexpr int32_t kNoChoice = 2;

}  // namespace

// The offset keeps the order of the ids: 11 gives mode 2, 16 gives mode 7. Ids outside the range
// give -1, for which Init makes no request.
int32_t CSaveScene::RequestMode(int32_t scene_id) {
    // 11-13: the checkpoint's save, load and delete through the save content;
    // 14-16: the direct save, load and delete.
    return scene_id >= 11 && scene_id <= kSceneSaveLast ? scene_id - 9 : -1;
}

CSaveScene::~CSaveScene() { Terminate(); }

void CSaveScene::Init(int32_t scene_id) {
    if (scene_id == kSceneSaveFirst) {
        CSharedRef<CWindowMng> wm;
        CSharedRef<CSystemData> sd;
        // The orientation comes from the system data and is written to the window manager's flag,
        // so the two agree when the prompts are drawn.
        rotated_ = sd->GetDisplayMode() == kRotatedDisplayMode;
        *wm->RotatedFlag() = rotated_ ? 1 : 0;
        band.Setup(kSaveBandLayer, rotated_ ? 1 : 0);
        StartFlow();
        choice = new CChoiceCursor;
        choice->count = 2;
        choice->Reset(1);
        // 2 is neither yes (0) nor no (1), so UpdateFlow takes no answer before the player
        // decides.
        choice->result = kNoChoice;
        choice->decideMask = kSaveDecideMask;
        choice->backMask = 0;
        choice->previousMask = rotated_ ? kKeyUp : kKeyLeft;
        choice->nextMask = rotated_ ? kKeyDown : kKeyRight;
    } else if (RequestMode(scene_id) >= 0) {
        request = new CMsRequest;
        request->Rearm(RequestMode(scene_id));
    }
    id = scene_id;
    frames = 0;
    // Draw tests id, so this first picture has to come after id is set.
    if (id == kSceneSaveFirst) Draw();
}

void CSaveScene::StartFlow() {
    // A flow being replaced gives up its request before it is deleted, as in Terminate.
    if (flow != nullptr) {
        flow->ReleaseRequest();
        delete flow;
    }
    flow = new CSaveFlow;
    flow->Start();
    flowStarted = 1;
}

int32_t CSaveScene::Update() {
    ++frames;
    if (id == kSceneSaveFirst) return UpdateFlow();
    if (request == nullptr) return kSceneFinished;
    return request->Step() != 0 ? kSceneDraw : kSceneFinished;
}

int32_t CSaveScene::UpdateFlow() {
    CSharedRef<CMenuSe> sounds;
    band.Update();
    if (background != nullptr) background->Update();
    // The flow stands still while the band moves, so no prompt is answered before the band has
    // come to rest.
    if (band.height.Moving()) return kSceneDraw;
    flow->Step();
    switch (flow->PromptKind()) {
        case kPromptQuestion:
            // The first prompt only opens the band; the choice is read once the band stands at
            // full height. Later prompts find it open and take input at once.
            if (!BandOpen()) {
                OpenPrompt();
                break;
            }
            {
                const int32_t before = choice->cursor;
                choice->Update();
                if (choice->cursor != before) menu_se_play(kSoundCursor);
                if (choice->result == 0 || choice->result == 1) flow->answer = choice->result == 0 ? kAnswerYes : kAnswerNo;
            }
            break;
        case kPromptTell:
            if (!BandOpen()) {
                OpenPrompt();
                break;
            }
            choice->Update();
            // Either result counts as acknowledged here, since a message that only tells has no
            // yes or no.
            if (choice->result == 0 || choice->result == 1) flow->answer = kAnswerAcknowledged;
            break;
        case kPromptFinished:
            if (flowStarted == 1) {
                CSharedRef<CSystemData> sd;
                // Leaving returns only when the console refuses the start;
                // the scene then ends as without the quit.
                if (sd->quitRequested != 0) return_to_frontend();
                scene_block_pad(kPadBlockFrames, 0);
                return kSceneFinished;
            }
            StartFlow();
            break;
        default:
            break;
    }
    // Resetting after a decision keeps the same press from answering the flow's next prompt too.
    if (choice->Pending()) {
        menu_se_play(kSoundDecide);
        choice->Reset(1);
    }
    return kSceneDraw;
}

void CSaveScene::OpenPrompt() {
    if (background == nullptr) background = save_logo_create(rotated_);
    band.Open();
    layer = kSavePromptLayer;
    if (guide == nullptr) {
        CSharedRef<CWindowMng> wm;
        guide = new CGuideWindow;
        guide->SetGuide(kGuideAcknowledge);
        // Noted so that Draw calls SetGuide only when the type changes.
        shownGuide_ = kGuideAcknowledge;
        windowId = wm->FreeId();
        wm->Add(guide, static_cast<uint8_t>(windowId));
    }
}

void CSaveScene::Draw() {
    if (id != kSceneSaveFirst) {
        if (request != nullptr) request->DrawStatus();
        return;
    }
    CSharedRef<CWindowMng> wm;
    if (background != nullptr) background->Draw();
    else wm->FillScreen(0xFF000000, 1);
    band.Draw();
    if (flow == nullptr) return;
    const int32_t kind = flow->PromptKind();
    if (BandOpen()) {
        int32_t file = 0, message = -1;
        flow->Message(&file, &message);
        save_prompt_draw_message(file, message, rotated_);
    }
    // A busy or progressing flow takes no answer, so the guide shows none, though the flow's
    // message is still drawn on an open band.
    const int32_t type = kind != kPromptBusy && kind != kPromptProgress ? kGuideAcknowledge : kGuideNone;
    if (guide != nullptr && type != shownGuide_) {
        guide->SetGuide(type);
        shownGuide_ = type;
    }
    if (kind == kPromptQuestion && BandOpen() && choice != nullptr) save_prompt_draw_yes_no(choice->cursor, rotated_, frames);
}

void CSaveScene::Terminate() {
    delete background;
    background = nullptr;
    if (flow != nullptr) {
        flow->ReleaseRequest();
        delete flow;
        flow = nullptr;
    }
    delete choice;
    choice = nullptr;
    delete request;
    request = nullptr;
    // The window manager was given the guide's pointer, so the window is removed there before the
    // guide is deleted.
    if (windowId != -1) {
        CSharedRef<CWindowMng> wm;
        wm->Remove(static_cast<uint8_t>(windowId));
        windowId = -1;
    }
    delete guide;
    guide = nullptr;
    shownGuide_ = -1;
}

CScene* scene_make_save(int32_t id) {
    auto* scene = new CSaveScene;
    scene->Init(id);
    return scene;
}
