/*
 * Runs the dialogue that follows a failed save or load: a band with a message and, for questions,
 * a yes/no cursor. States 1, 15, 16 and 17 wait for a save-data request armed by Restart(), states
 * 2 to 14 show a message and wait for the player, and state 0 waits for the band to stop moving.
 * Update() reads the cursor and passes the answer to Handle(), which chooses the next state;
 * Draw() shows whatever belongs to that state. The save result comes from the shared save content,
 * and stick changes from the memory-stick watch.
 */
#include "shell/save/scenes/ms_scene.h"

#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/controller.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/save_content.h"
#include "shell/save/savedata/savedata_utility.h"
#include "shell/save/scenes/save_prompt.h"

namespace {

// Request modes of the dialogue.
constexpr int32_t kModeDelete = 7, kModeCreate = 12, kModeSave = 13, kModeSystemSizes = 14, kModeProbe = 15;

// The message of each state in "SAVEMES.MES" / "SAVEMES_V.MES", -1 for none.
constexpr int32_t kMessages[CMsScene::kStates] = {-1, -1, 20, 21, 22, 13, 24, 25, 16,
                                                  23, 17, 34, 34, 35, 33, 31, -1, -1};
// Indexed by state, like the messages. States 2, 5, 8 and 13 have a message but no choice: there
// any answer moves on, whichever entry the cursor is on.
constexpr bool kYesNo[CMsScene::kStates] = {false, false, false, true, true, false, true, true,  false,
                                            true,  true,  true,  true, false, true, false, false, false};

CSaveContent& content() {
    static CSharedRef<CSaveContent> ref;
    return *ref;
}

}  // namespace

int32_t CMsScene::MessageOf(int32_t s) { return s >= 0 && s < kStates ? kMessages[s] : -1; }
bool CMsScene::AsksYesNo(int32_t s) { return s >= 0 && s < kStates && kYesNo[s]; }

// Reads the result kept in the save content, while SaveFaultState() reads that of a request made
// here. They differ on three numbers: 6 has its own state (9) only there, and 9 and 10 have theirs
// (4 and 3) only here.
int32_t CMsScene::ErrorStateOf(int32_t result) {
    switch (result) {
        case 4: return 2;   // no stick
        case 5: return 6;   // removed
        case 7: return 8;   // write-protected
        case 8: return 5;   // access error
        case 9: return 4;   // broken data
        case 10: return 3;  // no data
        default: return 7;
    }
}

// The state that tells a failed save's result (no stick, removed, no space,
// write-protected, access error; anything else asks whether to retry).
int32_t CMsScene::SaveFaultState(int32_t result) {
    switch (result) {
        case 4: return 2;
        case 5: return 6;
        case 6: return 9;
        case 7: return 8;
        case 8: return 5;
        default: return 7;
    }
}

// The window manager was given the address of the guide member, so the window must be gone before
// the object is. A windowId of -1 means Terminate() has already removed it.
CMsScene::~CMsScene() {
    if (windowId != -1) {
        CSharedRef<CWindowMng> wm;
        wm->Remove(static_cast<uint8_t>(windowId));
        windowId = -1;
    }
}

void CMsScene::SetGuide(int32_t type) { guide.SetGuide(type); }

void CMsScene::OpenPrompt() {
    band.Open();
    if (windowId == -1) {
        CSharedRef<CWindowMng> wm;
        windowId = wm->FreeId();
        wm->Add(&guide, static_cast<uint8_t>(windowId));
    }
    SetGuide(kGuideAcknowledge);
}

// Callers set the guide themselves. next_state must be one that steps the request: 1, 15, 16 or
// 17.
void CMsScene::Restart(int32_t mode, int32_t next_state) {
    request.Rearm(mode);
    state = next_state;
}

void CMsScene::SetUp() {
    rotated_ = save_prompt_rotated();
    messageSlot = save_mes_slot(rotated_);
    layer = kSavePromptLayer;
    band.Setup(kSaveBandLayer, rotated_ ? 1 : 0);
    const int32_t result = content().result;
    // With no data or broken data the stick is probed first, the prompt still unopened; state 1
    // opens it afterwards. Other results are told at once.
    if (result == 10 || result == 9) {
        Restart(kModeProbe, 1);
    } else {
        OpenPrompt();
        state = 0;
    }
    // count must be set before Reset(), which copies it into result as the mark for no answer. The
    // cursor starts on 1, the no.
    choice.count = 2;
    choice.Reset(1);
    choice.decideMask = kSaveDecideMask;
    // A zero mask never matches, so the back button gives no answer and kChoiceBack does not reach
    // Handle().
    choice.backMask = 0;
    choice.previousMask = rotated_ ? kKeyUp : kKeyRight;
    choice.nextMask = rotated_ ? kKeyDown : kKeyLeft;
}

// The first Draw() turns started from 0 to 1, the next Update() runs SetUp() and sets -1, and the
// dialogue itself runs only from then on.
int32_t CMsScene::Update() {
    if (started == 0) return kSceneDraw;
    if (started == 1) {
        SetUp();
        started = -1;
        return kSceneDraw;
    }
    if (state == kFinished) return kSceneFinished;
    ++frames_;
    band.Update();
    // Handle() may change the state, so the cursor sound is judged by the state and cursor the
    // frame began with.
    const int32_t at = state;
    const int32_t before = choice.cursor;
    if (Prompts(at)) choice.Update();
    const int32_t answer = Prompts(at) && choice.Pending() ? choice.result : -1;
    Handle(answer);
    if (AsksYesNo(at) && choice.cursor != before) menu_se_play(kSoundCursor);
    if (answer != -1) {
        menu_se_play(kSoundDecide);
        // Comes after the cursor sound, because putting the cursor back on 1 would otherwise count
        // as a move by the player.
        choice.Reset(1);
    }
    return kSceneDraw;
}

// The answer of states 3 and 4 (no data, broken data: create new data?).
void CMsScene::AnswerCreate(int32_t answer) {
    if (answer == 0) {
        if (stickMissing) {
            if (ms_stick_inserted()) {
                state = 14;
            } else {
                Restart(kModeProbe, 1);
                SetGuide(kGuideNone);
            }
        } else if ((request.mode == kModeSystemSizes || request.mode == kModeProbe) && savedata_space_needed() != 0) {
            state = 9;
        } else {
            Restart(kModeCreate, 16);
            SetGuide(kGuideNone);
        }
    } else {
        state = 10;
    }
}

void CMsScene::Handle(int32_t answer) {
    const bool yes = answer == 0;
    switch (state) {
        case 0:
            if (band.height.Moving()) return;
            // State 0 serves both directions. With the band open it picks the message, for example
            // state 4 for result 9 when the stick flag is down; with the band closed the dialogue
            // is over.
            if (BandOpen()) {
                state = ms_stick_flag() ? 14 : ErrorStateOf(content().result);
            } else {
                ms_stick_flag_settle();
                content().KeepSavedCopy();
                psx_pad_hold_until_release(kSavePromptHoldButtons, 0);
                state = kFinished;
            }
            return;
        case 1:
            if (ms_stick_flag()) stickMissing = 1;
            if (request.Step() != 0) return;
            if (!BandOpen()) {
                OpenPrompt();
                state = 0;
            } else if (stickMissing) {
                state = 14;
                SetGuide(kGuideAcknowledge);
            } else {
                // A good probe (0) falls to the default and starts the save in state 15. A result
                // of 2 probes again without a message.
                switch (savedata_result()) {
                    case 2: Restart(kModeProbe, 1); break;
                    case 4: case 5: state = 2; break;
                    case 8: state = 5; break;
                    case 9: state = 4; break;
                    case 10: state = 3; break;
                    default: Restart(kModeSave, 15); break;
                }
            }
            return;
        case 15:
        case 16:
        case 17: {
            if (request.Step() != 0) return;
            const int32_t result = savedata_result();
            if (state == 15) {
                if (result == 0) {
                    band.Close();
                    state = 0;
                    return;
                }
                state = SaveFaultState(result);
                SetGuide(kGuideAcknowledge);
            } else if (state == 16) {
                // Making the new data failed: the stick's fault is told as a
                // save's would be, and the player retries or goes on without
                // saving from there; the probe would find no data again and
                // ask to create them again, for ever, on a stick that cannot
                // take them.
                if (result == 0) {
                    band.Close();
                    state = 0;
                } else if (ms_stick_flag()) {
                    state = 14;
                    SetGuide(kGuideAcknowledge);
                } else {
                    state = SaveFaultState(result);
                    SetGuide(kGuideAcknowledge);
                }
            } else {
                if (result == 1) state = 10;
                else Restart(kModeProbe, 1);
                SetGuide(kGuideAcknowledge);
            }
            return;
        }
        default:
            break;
    }
    // The prompts.
    if ((state == 3 || state == 4) && !ms_stick_inserted()) stickMissing = 1;
    if (answer == -1) return;
    switch (state) {
        case 2: case 5: case 8: state = 10; break;
        case 3: case 4: AnswerCreate(answer); break;
        case 6:
            if (yes) { Restart(kModeProbe, 1); SetGuide(kGuideNone); }
            else state = 10;
            break;
        // Going on without saving takes several answers: a missing stick leads from 2 to 10, yes
        // to 12, yes to 13, then out. A no in 7 or 10 probes again; a no in 12 returns to 10.
        case 7: case 10:
            if (yes) state = 12;
            else { Restart(kModeProbe, 1); SetGuide(kGuideNone); }
            break;
        case 9:
            if (yes) { Restart(kModeDelete, 17); SetGuide(kGuideNone); }
            else state = 10;
            break;
        case 11: case 12: state = yes ? 13 : 10; break;
        case 13:
            // Going on without saving: the checkpoint image gets back the
            // block of the last successful save, and saving stops asking.
            content().CommitSavedCopy();
            band.Close();
            state = 0;
            settings_set_auto_save(0);
            break;
        case 14:
            // Has to come before the probe: state 1 would otherwise find the flag still up and
            // lead straight back to state 14.
            ms_stick_flag_settle();
            if (yes) { Restart(kModeProbe, 1); SetGuide(kGuideNone); }
            else state = 11;
            break;
        default:
            break;
    }
    stickMissing = 0;
}

void CMsScene::Draw() {
    if (started == 0) {
        started = 1;
        return;
    }
    if (started == 1) return;
    band.Draw();
    if (!BandOpen()) return;
    save_prompt_draw_message(messageSlot, MessageOf(state), rotated_);
    if (AsksYesNo(state)) save_prompt_draw_yes_no(choice.cursor, rotated_, frames_);
}

// Keeps the saved copy whatever state the scene is in, and marks the window as removed so that the
// destructor does not remove it twice.
void CMsScene::Terminate() {
    content().KeepSavedCopy();
    if (windowId != -1) {
        CSharedRef<CWindowMng> wm;
        wm->Remove(static_cast<uint8_t>(windowId));
        windowId = -1;
    }
}

CScene* scene_make_ms(int32_t) { return new CMsScene; }
