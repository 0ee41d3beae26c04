/*
 * Retires the title's checkpoint at the end of a recorded play, then either ends the recording for
 * the results screen or drops it. Init arms the first memory-stick request or goes straight to the
 * closing step. Update then moves the band and passes the player's answer, if there is one, to
 * Handle, a state machine: states 0 and 11 to 13 wait for a request, 1 for the band, 2 to 10 for
 * the player. `result`, left by the last finished request, picks the error shown, the fate of the
 * recording and, in Terminate, the next scene.
 */
#include "shell/save/scenes/result_save_scene.h"

#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/windows/guide_window.h"
#include "shell/graphics/windows/tile_background.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/controller.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_content.h"
#include "shell/save/savedata/savedata_utility.h"
#include "shell/save/scenes/save_prompt.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_hooks.h"

namespace {

constexpr int32_t kModeDelete = 7, kModeCreate = 12, kModeSave = 13, kModeSystemSizes = 14, kModeProbe = 15;

constexpr int32_t kMessages[CResultSaveScene::kStates] = {-1, -1, 20, 21, 22, 13, 23, 24, 25, 16, 18, 31, -1, -1};
constexpr bool kYesNo[CResultSaveScene::kStates] = {false, false, false, true, true,  false, true,
                                                    true,  true,  false, true, false, false, false};

CSaveContent& content() {
    static CSharedRef<CSaveContent> ref;
    return *ref;
}

// The dialogue's state for the result of the failed save.
int32_t error_state_of(int32_t result) {
    switch (result) {
        case 4: return 2;   // no stick
        case 5: return 7;   // removed
        case 6: return 6;   // no space
        case 7: return 9;   // write-protected
        case 8: return 5;   // access error
        case 9: return 4;   // broken data
        case 10: return 3;  // no data
        default: return 8;
    }
}

}  // namespace

int32_t CResultSaveScene::MessageOf(int32_t s) { return s >= 0 && s < kStates ? kMessages[s] : -1; }
bool CResultSaveScene::AsksYesNo(int32_t s) { return s >= 0 && s < kStates && kYesNo[s]; }

CResultSaveScene::CResultSaveScene() {
    choice.count = 2;
    choice.Reset(1);
    choice.decideMask = kSaveDecideMask;
    choice.backMask = kKeyBack;
    choice.previousMask = kKeyLeft;
    choice.nextMask = kKeyRight;
}

CResultSaveScene::~CResultSaveScene() { Release(); }

void CResultSaveScene::Init() {
    result = 0;
    frames_ = 0;
    PlayRecorderRef recorder;
    recorder->PauseClock();
    CSaveContent& c = content();
    const uint8_t used = c.TitleSlotUsed();
    const bool copy = c.HasSavedCopy();
    // A checkpoint of a local play is given up: the record goes unused in the
    // image and on the stick. A wireless play's checkpoint is not touched.
    if ((copy && used == 0) || (used == 1 && recorder->playModeAtStart == 0)) {
        c.MarkSlotUnused();
        c.WriteSlot();
        // The probe comes before the save: state 0 turns its result into another probe, a prompt
        // or the save of state 11, so a missing stick (result 4) is told without trying to save.
        Restart(kModeProbe, 0);
    } else {
        // With no band up this only sets state 1, which finishes the scene once the delay is over;
        // result is still 0, so the play ends with its results.
        ClosePrompt();
    }
    delay = 1;
    ms_stick_watch_off();
}

void CResultSaveScene::Restart(int32_t mode, int32_t next_state) {
    request.Rearm(mode);
    state = next_state;
}

bool CResultSaveScene::RequestEnded() {
    if (request.Step() != 0) return false;
    // Every finished request leaves its result: a save that succeeds after
    // the player chose to create new data counts as saved.
    result = savedata_result();
    return true;
}

void CResultSaveScene::OpenPrompt() {
    // A retry that fails with the band still up skips this setup: band, guide and orientation
    // stay, and state 1 moves on to the new error on the next frame.
    if (!BandOpen()) {
        rotated_ = save_prompt_rotated();
        messageSlot = save_mes_slot(rotated_);
        layer = kSavePromptLayer;
        if (background == nullptr) background = save_logo_create(rotated_);
        if (guide == nullptr) {
            CSharedRef<CWindowMng> wm;
            guide = new CGuideWindow;
            guide->SetGuide(kGuideAcknowledge);
            windowId = wm->FreeId();
            wm->Add(guide, static_cast<uint8_t>(windowId));
        }
        band.Setup(kSaveBandLayer, rotated_ ? 1 : 0);
        band.Open();
        choice.backMask = 0;
        choice.previousMask = rotated_ ? kKeyUp : kKeyLeft;
        choice.nextMask = rotated_ ? kKeyDown : kKeyRight;
        choice.count = 2;
        choice.Reset(1);
    }
    state = 1;
}

void CResultSaveScene::ClosePrompt() {
    // A band that never opened has nothing to close.
    if (!band.height.Moving() && band.height.value != 0) {
        band.Close();
        psx_pad_hold_until_release(kSavePromptHoldButtons, 0);
    }
    // State 1 serves opening and closing alike; where the band comes to rest tells Handle which it
    // was.
    state = 1;
}

int32_t CResultSaveScene::Update() {
    if (delay > 0) {
        --delay;
        return kSceneDraw;
    }
    if (state == kFinished) return kSceneFinished;
    ++frames_;
    band.Update();
    if (background != nullptr) background->Update();
    // State and cursor are noted before Handle, which may change the state: the sounds belong to
    // the prompt that took the input. The cursor is compared before Reset, which could move it.
    const int32_t at = state;
    const int32_t before = choice.cursor;
    if (Prompts(at)) choice.Update();
    const int32_t answer = Prompts(at) && choice.Pending() ? choice.result : -1;
    Handle(answer);
    if (AsksYesNo(at) && choice.cursor != before) menu_se_play(kSoundCursor);
    if (answer != -1) {
        menu_se_play(kSoundDecide);
        choice.Reset(1);
    }
    return kSceneDraw;
}

void CResultSaveScene::Handle(int32_t answer) {
    // False for -1 as well, so it is read only after the check for an unanswered prompt further
    // down.
    const bool yes = answer == 0;
    switch (state) {
        case 0:
            if (!RequestEnded()) return;
            switch (result) {
                case 2: Restart(kModeProbe, 0); break;
                case 4: case 5: case 8: case 9: case 10: OpenPrompt(); break;
                // Results 6 and 7 come here too: the save is still tried, and its own result, if
                // not 0, opens the prompt.
                default: Restart(kModeSave, 11); break;
            }
            return;
        case 1: {
            if (band.height.Moving()) return;
            if (BandOpen()) {
                state = error_state_of(result);
                scene_block_pad(0, 0);
                return;
            }
            // The band is shut. The recording is settled in the same step that sets state 14, and
            // Update returns early from then on, so this happens once.
            PlayRecorderRef recorder;
            if (result != 0) recorder->DropEvaluator();
            else recorder->End();
            CSaveContent& c = content();
            if (c.resumeLevel != kResumeNotRun) c.ResetMode();
            state = kFinished;
            return;
        }
        case 11:
            if (!RequestEnded()) return;
            if (result != 0) OpenPrompt();
            else ClosePrompt();
            return;
        case 12:
            // Making the new data failed: its fault is told as a failed
            // save's is (the probe would find no data again and ask to create
            // them again, for ever, on a stick that cannot take them).
            if (!RequestEnded()) return;
            if (result == 0) ClosePrompt();
            else OpenPrompt();
            return;
        case 13:
            if (!RequestEnded()) return;
            // Result 1 from the delete leads to the question about giving up; any other result
            // probes again, so the stick's new condition picks the next step.
            if (result == 1) state = 10;
            else Restart(kModeProbe, 0);
            return;
        default:
            break;
    }
    if (answer == -1) return;
    switch (state) {
        case 2: case 5: case 9: state = 10; break;
        // Example: a probe gives 10, so state 3 asks. Yes with space still needed goes to 6; yes
        // there runs the delete in state 13 and, unless that gives 1, a new probe. After a failed
        // save or create, request.mode is 13 or 12, so yes creates at once.
        case 3: case 4:
            if (!yes) state = 10;
            else if ((request.mode == kModeSystemSizes || request.mode == kModeProbe) && savedata_space_needed() != 0)
                state = 6;
            else Restart(kModeCreate, 12);
            break;
        case 6:
            if (yes) Restart(kModeDelete, 13);
            else state = 10;
            break;
        case 7:
            if (yes) Restart(kModeProbe, 0);
            else state = 10;
            break;
        // The answers are turned round against state 7: yes goes on to giving up, no tries again.
        case 8:
            if (yes) state = 10;
            else Restart(kModeProbe, 0);
            break;
        case 10:
            // Giving up saving.
            if (yes) ClosePrompt();
            else Restart(kModeProbe, 0);
            break;
        default:
            break;
    }
}

void CResultSaveScene::Draw() {
    CSharedRef<CWindowMng> wm;
    // The background is made with the first prompt, so a save without trouble shows only a black
    // screen.
    if (background == nullptr) {
        wm->FillScreen(0xFF000000, 1);
        return;
    }
    background->Draw();
    band.Draw();
    if (!BandOpen()) return;
    save_prompt_draw_message(messageSlot, MessageOf(state), rotated_);
    if (AsksYesNo(state)) save_prompt_draw_yes_no(choice.cursor, rotated_, frames_);
}

void CResultSaveScene::Release() {
    // The window manager was given the guide, so it is removed there before the delete. The
    // cleared members let both Terminate and the destructor call this.
    if (windowId != -1) {
        CSharedRef<CWindowMng> wm;
        wm->Remove(static_cast<uint8_t>(windowId));
        windowId = -1;
    }
    delete guide;
    guide = nullptr;
    delete background;
    background = nullptr;
}

void CResultSaveScene::Terminate() {
    messageSlot = -1;
    layer = -1;
    if (windowId != -1) {
        CSharedRef<CWindowMng> wm;
        wm->Remove(static_cast<uint8_t>(windowId));
        windowId = -1;
    }
    HandOver();
    Release();
    ms_stick_watch_on();
}

SHELL_REPLACEABLE void CResultSaveScene::HandOver() {
    if (result != 0) {
        content().CommitSavedCopy();
        net_restore_local_settings();
        CSharedRef<CSystemData> sd;
        // A requested quit waits when the automatic save is on: scene 10 checks quitRequested
        // itself once its flow has finished.
        if (settings_auto_save()) scene_request(kSceneSaveFirst);
        else if (sd->quitRequested != 0) return_to_frontend();
    } else {
        scene_request(kSceneResult);
    }
}

CScene* scene_make_result_save(int32_t) {
    auto* scene = new CResultSaveScene;
    scene->Init();
    return scene;
}
