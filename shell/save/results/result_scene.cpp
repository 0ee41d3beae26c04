/*
 * Runs the results screen as a state machine. While loading, Update takes one build step of the
 * list per call; afterwards it updates the objects, moves the fade and lets StepState make at most
 * one transition, which waits for the fade, the prompt or the list to come to rest. The skip
 * buttons get ahead by calling Update repeatedly within one frame. Draw lays the fade over the
 * screen as white, so 255 hides it and 0 shows it. Init has to run first, since without a list and
 * a prompt Update reports the scene as finished.
 */
#include "shell/save/results/result_scene.h"

#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/windows/tile_background.h"
#include "shell/graphics/windows/widget.h"
#include "shell/platform/controller.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/results/result_change_prompt.h"
#include "shell/save/results/result_list.h"
#include "shell/save/results/result_sound.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_hooks.h"

namespace {

constexpr int32_t kOverlayLayer = 5;
constexpr int32_t kLoadingLayer = 10;
constexpr int32_t kBackgroundLayer = 1;
constexpr int32_t kPromptFadeFrames = 30;
constexpr const char* kLogo = "DATA/WALL/USA/LOGO.AIM";

// The scene's unit keeps its reference on the system data for the module's
// lifetime.
CSharedRef<CSystemData> g_system_data;
[[maybe_unused]] CSystemData* const g_system_data_held = g_system_data.get();

}  // namespace

CResultScene::~CResultScene() { Terminate(); }

SHELL_REPLACEABLE void CResultScene::Dismiss() {
    net_restore_local_settings();
    fade.Set(kLeaveFadeFrames, 255.0f);
    result_se_play(kResultSeFade, kResultVoiceRows);
    prompt->ShowAgain();
    list->FlyHeld();
    state = kResultFadeOut;
}

// Returns a reference into key_states, not a copy. A local player outside 0 to kPadSets - 1 falls
// back to pad 0, so the index stays in range.
int32_t& CResultScene::Pressed() {
    const int32_t player = g_system_data->localPlayer;
    return key_states[(player >= 0 && player < kPadSets) ? player : 0].pressed;
}

void CResultScene::Init() {
    loading_texture = kTexLoading;
    background = new CTileBackground(kLogo, kBackgroundLayer, 1, 0, 0.0f, 0.0f);
    list = new CResultList;
    list->LoadStep();
    objects.Append(list);
    // The list stays without kListAlive until the fade-in has ended; StepState also reads the
    // cleared flag as the sign that the prompt is still on.
    list->flags &= ~kListAlive;
    prompt = new CResultChangePrompt;
    prompt->Init(&objects);
    objects.Append(prompt);
    prompt->flags |= kListAlive;
    fade.value = fade.target = 255.0f;
    fade.frames = 0;
    state = kResultLoading;
    wait = 0;
    skipping = 0;
}

bool CResultScene::StepState() {
    switch (state) {
        case kResultPrompt:
            if ((list->flags & kListAlive) == 0 && prompt->exiting != 0) {
                fade.Set(kPromptFadeFrames, 0.0f);
                result_se_play(kResultSeFade, kResultVoiceRows);
                state = kResultFadeIn;
            }
            break;
        case kResultFadeIn:
            if (!fade.Moving()) {
                list->flags |= kListAlive;
                state = kResultCounting;
            }
            break;
        case kResultCounting:
            if (list->HeldIdle()) state = kResultShowing;
            break;
        case kResultShowing: {
            int32_t& pressed = Pressed();
            if ((pressed & kResultAnyButton) == 0) break;
            // The press is used up: one step of the player's key state with
            // its own pressed bits as the held ones leaves nothing pressed.
            const int32_t player = g_system_data->localPlayer;
            KeyState& k = key_states[(player >= 0 && player < kPadSets) ? player : 0];
            // START is in kResultAnyButton and is also kResultSkipAll. Left pressed, it would
            // reach the skip check at the end of this same Update and run straight through the
            // fade-out.
            key_state_step(k, k.pressed);
            Dismiss();
            break;
        }
        case kResultFadeOut:
            if (!fade.Moving()) {
                wait = 0;
                state = kResultHold;
            }
            break;
        case kResultHold:
            // A press lifts wait to 100 and the increment below makes it 101, so the hold ends in
            // this same update; without a press it ends on the 100th.
            if ((Pressed() & kResultAnyButton) != 0) wait = kHoldFrames;
            if (++wait >= kHoldFrames) {
                prompt->ZoomOut();
                list->FadeHeld();
                state = kResultTitleOut;
            }
            break;
        case kResultTitleOut:
            if (prompt->TitleIdle()) {
                prompt->Hide();
                wait = 0;
                state = kResultEnd;
            }
            break;
        case kResultEnd:
            if (++wait >= kEndFrames) {
                Leave();
                return true;
            }
            break;
        default:
            break;
    }
    return false;
}

int32_t CResultScene::Update() {
    if (list == nullptr || prompt == nullptr) return kSceneFinished;
    if (state == kResultLoading) {
        list->LoadStep();
        if (list->loaded != 0) {
            scene_block_pad(0, 0);
            result_se_play(kResultSeLoaded, -1);
            state = kResultPrompt;
        }
        return kSceneDraw;
    }
    objects.UpdateAll();
    fade.Update();
    if (StepState()) return kSceneFinished;
    // A nested Update stops here. The press that started the skip is still set, so reading it
    // again would start another skip inside the first.
    if (skipping != 0) return kSceneDraw;
    const int32_t pressed = Pressed();
    if ((pressed & kResultSkipCount) != 0) {
        if (state < kResultShowing) {
            // Before the count starts, the prompt and the fade-in are first run to their end,
            // because FastForward works on a list that has reached its counting state.
            skipping = 1;
            while (state < kResultCounting) Update();
            list->FastForward();
            skipping = 0;
        }
    } else if ((pressed & kResultSkipAll) != 0) {
        // The press still set is also what gets the nested updates past kResultShowing: StepState
        // sees START there and calls Dismiss, and the fade-out then runs on to the hold.
        skipping = 1;
        while (state < kResultHold) Update();
        skipping = 0;
    }
    return kSceneDraw;
}

void CResultScene::Draw() {
    if (state == kResultLoading) {
        CSharedRef<CSystemData> sd;
        CRecordRun run;
        run.Flat(-1, 0, 0, 480, 272, 0xFF000000, false);
        const TexRect caption{0, 0, 167, 8};
        // Both placings leave 25 pixels at the right and 20 below: 480 - (288 + 167) and 272 -
        // (244 + 8) in landscape, 272 - (80 + 167) and 480 - 460 in the turned frame.
        if (sd->GetDisplayMode() == 2)
            run.Tex(loading_texture, -1, 80, 460 - 8, 167, 8, caption, true);  // at (20, 80), turned
        else
            run.Tex(loading_texture, -1, 288, 244, 167, 8, caption, false);
        run.Finish(kLoadingLayer);
        return;
    }
    objects.DrawAll();
    if (background != nullptr) background->Draw();
    CRecordRun run;
    const auto alpha = static_cast<uint32_t>(static_cast<int32_t>(fade.value));
    run.Flat(-1, 0, 0, 480, 272, alpha << 24 | 0xFFFFFF, false);
    run.Finish(kOverlayLayer);
}

// The pointers are cleared so that the destructor can call this again after an earlier Terminate.
void CResultScene::Terminate() {
    delete background;
    background = nullptr;
    delete prompt;
    prompt = nullptr;
    delete list;
    list = nullptr;
}

void CResultScene::Leave() {
    if (settings_auto_save() != 0) {
        scene_request(kSceneSaveFirst);
        return;
    }
    if (g_system_data->quitRequested != 0) return_to_frontend();
}

CScene* scene_make_result(int32_t) {
    auto* scene = new CResultScene;
    scene->Init();
    return scene;
}
