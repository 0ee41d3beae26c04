#include "shell/graphics/menus/pause_menu_scene.h"

#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/guide_window.h"
#include "shell/graphics/windows/item_list.h"
#include "shell/graphics/windows/title_plate.h"
#include "shell/graphics/windows/window_frame.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/graphics/windows/window_pieces.h"
#include "shell/platform/controller.h"
#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_content.h"
#include "shell/save/savedata/savedata_utility.h"
#include "shell/save/system_data.h"
#include "shell/save/system_update.h"
#include "shell/shell_reset.h"
#include "shell/wireless/net_hooks.h"

namespace {

constexpr int32_t kSoundCursor = 1, kSoundDecide = 2, kSoundBack = 4, kSoundOpen = 7;
constexpr int32_t kTitleCaption = 6;
constexpr int32_t kGuideDecide = 1;
constexpr int32_t kItemX = 30, kItemFirstY = 30, kItemPitch = 20, kItemWidth = 150;
constexpr int32_t kTextScaleMode = 1;  // 0.7
constexpr uint32_t kTextBlack = 0xFF000000u;
constexpr int32_t kFrameX = 240, kFrameY = 116, kFrameRotatedX = 136, kFrameRotatedY = 164;
// CIRCLE and CROSS: the press that closed the menu must not reach the game.
constexpr uint16_t kHeldBackAfterClose = kPsxCircle | kPsxCross;
constexpr int32_t kEndPlayPadBlock = 30;
constexpr int32_t kLeavePadBlock = 1;
constexpr int32_t kCheckpointNotResumed = kResumeNotRun;

// The questions (message-box scenes).
constexpr int32_t kQuestionEndPlay = 18;
constexpr int32_t kQuestionSaveBeforeQuit = 19;  // the title's checkpoint exists
constexpr int32_t kQuestionSaveBeforeQuitNew = 20;
constexpr int32_t kQuestionNoStick = 21;
constexpr int32_t kQuestionQuit = 22;
// The scene each choice opens once the window has closed (-1: none).
constexpr int32_t kSceneOfChoice[kPauseItems] = {-1, kSceneDisplay, kSceneSound, kSceneKeyConfig, kQuestionEndPlay,
                                                 kQuestionQuit};

bool sharing() {
    SystemDataRef sd;
    return sd->gameSharing == 1;
}

int32_t rotated() {
    CSharedRef<CWindowMng> wm;
    return *wm->RotatedFlag();
}

// The pad held back for some frames and the menu button of both pads locked,
// so the press that ended the play does not reopen the menu.
void block_pads(int32_t frames) {
    scene_block_pad(frames, 0);
    scene_set_menu_lock(-1, -1);
}

void note_local_score() {
    SystemDataRef sd;
    PlayRecorderRef recorder;
    recorder->NoteScore(sd->localPlayer);
}

}  // namespace

SHELL_REPLACEABLE void pause_menu_open_hook() {}
SHELL_REPLACEABLE void pause_menu_end_play_hook() {}

void shell_play_words_reset() {
    play_mode_request = kPlayRequestNone;
    shell_end_play_requests = 0;
    shell_play_ended = 0;
}

CPauseMenuScene::~CPauseMenuScene() { Terminate(); }

int32_t CPauseMenuScene::Update() {
    switch (phase) {
    case kPausePhaseNew:
        Init();
        phase = kPausePhaseRunning;
        RunStep();
        return kSceneDraw;
    case kPausePhaseRunning:
        RunStep();
        return kSceneDraw;
    case kPausePhaseFinished:
        Terminate();
        return kSceneFinished;
    default:
        return kSceneDraw;
    }
}

void CPauseMenuScene::Init() {
    shell_play_ended = 0;
    CSharedRef<CWindowMng> wm;
    window_id = wm->FreeId();
    frame = new CWindowFrame;
    wm->Add(frame, window_id);
    directions = menu_direction_masks(rotated());
    menu_se_play(kSoundOpen);
    pause_menu_open_hook();
}

void CPauseMenuScene::RunStep() {
    using Step = void (CPauseMenuScene::*)();
    static constexpr Step kSteps[] = {
        &CPauseMenuScene::StepOpen,  &CPauseMenuScene::StepWaitOpen, &CPauseMenuScene::StepBuild,
        &CPauseMenuScene::StepInput, &CPauseMenuScene::StepTearDown, &CPauseMenuScene::StepClose,
    };
    if (step >= sizeof kSteps / sizeof kSteps[0]) return;
    const Step run = kSteps[step];
    (this->*run)();
}

void CPauseMenuScene::StepOpen() {
    if (HandleAnswer() == 1) return;
    CSharedRef<CWindowMng> wm;
    wm->Open(window_id);
    const bool turned = rotated() != 0;
    frame->Open(turned ? kFrameRotatedX : kFrameX, turned ? kFrameRotatedY : kFrameY, kPauseFrameWidth,
                kPauseFrameHeight - (sharing() ? kPauseSharingShorter : 0));
    directions = menu_direction_masks(rotated());
    choice = kPauseChoiceNone;
    step = frame->Update() == 1 ? kPauseStepBuild : kPauseStepWaitOpen;
}

void CPauseMenuScene::StepWaitOpen() {
    if (frame->Update() == 1) step = kPauseStepBuild;
}

void CPauseMenuScene::StepBuild() {
    CSharedRef<CWindowMng> wm;
    list_window_id = wm->FreeId();
    int32_t fx = 0, fy = 0, fw = 0, fh = 0;
    frame->GetRect(&fx, &fy, &fw, &fh);
    title = new CTitlePlate;
    title->width = fw;
    title->title = kTitleCaption;
    list = new CItemList(sharing() ? kPauseItems - 1 : kPauseItems);
    for (int32_t i = 0; i < kPauseItems; ++i) {
        if (i >= list->count) break;  // no quit item in game-sharing mode
        list->SetItem(i, kItemX, kItemFirstY + kItemPitch * i, kItemWidth);
        list->SetText(i, kMesMenu, i);
    }
    list->Select(cursor);
    list->style = 0;
    guide = new CGuideWindow;
    guide->SetGuide(kGuideDecide);
    wm->Add(title, list_window_id);
    wm->Add(list, list_window_id);
    wm->Add(guide, list_window_id);
    step = kPauseStepInput;
    StepInput();
}

void CPauseMenuScene::StepInput() {
    const KeyState& keys = key_states[0];
    const int32_t moved = keys.pressed | keys.repeat;
    const int32_t count = list->count;
    if ((moved & directions.previous) != 0) {
        cursor = (cursor + count - 1) % count;
        menu_se_play(kSoundCursor);
    } else if ((moved & directions.next) != 0) {
        cursor = (cursor + 1) % count;
        menu_se_play(kSoundCursor);
    } else if ((keys.pressed & kKeyDecide) != 0) {
        choice = cursor;
        step = kPauseStepTearDown;
        if (choice == kPauseChoiceBack) {
            menu_se_play(kSoundBack);
            psx_pad_hold_until_release(kHeldBackAfterClose, 0);
        } else {
            menu_se_play(kSoundDecide);
        }
    } else if ((keys.pressed & kKeyStart) != 0) {
        menu_se_play(kSoundBack);
        choice = kPauseChoiceBack;
        step = kPauseStepTearDown;
        psx_pad_hold_until_release(kHeldBackAfterClose, 0);
    }
    list->Select(cursor);
}

void CPauseMenuScene::StepTearDown() {
    RemoveWidgets();
    step = kPauseStepClose;
    StepClose();
}

void CPauseMenuScene::StepClose() {
    if (frame->Close() != 1) return;
    if (choice == kPauseChoiceBack) {
        phase = kPausePhaseFinished;
    } else if (choice > kPauseChoiceBack && choice < kPauseItems) {
        scene_push_request(kSceneOfChoice[choice]);
    }
    step = kPauseStepOpen;
    CSharedRef<CWindowMng> wm;
    wm->Close(window_id);
}

void CPauseMenuScene::RemoveWidgets() {
    CSharedRef<CWindowMng> wm;
    wm->Remove(list_window_id);
    delete title;
    title = nullptr;
    delete list;
    list = nullptr;
    delete guide;
    guide = nullptr;
}

int32_t CPauseMenuScene::HandleAnswer() {
    switch (choice) {
    case kPauseChoiceEndPlay:
        if (scene_take_answer() != 1) return 0;
        EndPlay();
        return 1;
    case kPauseChoiceQuit:
        if (scene_take_answer() != 1) return 0;
        QuitPlay();
        return 1;
    case kPauseChoiceAskedSave:
        if (scene_take_answer() == 1) {
            note_local_score();
            LeaveWithSave();
        } else {
            PlainLeave();
        }
        return 1;
    case kPauseChoiceAskedNoStick:
        if (scene_take_answer() == 1) {
            PlainLeave();
        } else {
            scene_push_request(kQuestionQuit);
            choice = kPauseChoiceQuit;
        }
        return 1;
    default:
        return 0;
    }
}

// The play ends and the game goes back to its title: nothing of the play is
// kept for results, the system data is saved.
void CPauseMenuScene::EndPlay() {
    sound_api_bgm_stop();
    ++shell_end_play_requests;
    phase = kPausePhaseFinished;
    shell_play_ended = 1;
    {
        CSharedRef<CSaveContent> content;
        content->ResetMode();
    }
    block_pads(kEndPlayPadBlock);
    {
        PlayRecorderRef recorder;
        recorder->DropEvaluator();
    }
    shell_request_save();
    pause_menu_end_play_hook();
}

void CPauseMenuScene::QuitPlay() {
    sound_api_bgm_stop();
    PlayRecorderRef recorder;
    if (!recorder->Recording()) {
        PlainLeave();
        return;
    }
    SystemDataRef sd;
    if (sd->playMode == 2) {  // a wireless game has just ended: its results are saved
        note_local_score();
        LeaveWithSave();
        return;
    }
    CSharedRef<CSaveContent> content;
    if (ms_stick_inserted() == 0 && content->resumeLevel != kCheckpointNotResumed) {
        scene_push_request(kQuestionNoStick);
        choice = kPauseChoiceAskedNoStick;
        return;
    }
    scene_push_request(content->TitleSlotUsed() ? kQuestionSaveBeforeQuit : kQuestionSaveBeforeQuitNew);
    choice = kPauseChoiceAskedSave;
}

// Leaves for the front end, through the automatic save when it is on. A
// program with network code first puts the local settings of a wireless game
// back and begins a new session; the one without network code goes straight
// to the automatic save.
SHELL_REPLACEABLE void CPauseMenuScene::PlainLeave() {
    if (network_code_linked() != 0) {
        net_restore_local_settings();
        session_begin();
    }
    if (settings_auto_save() != 0) {
        SystemDataRef sd;
        sd->quitRequested = 1;
        scene_push_request(kSceneSaveFirst);  // leaves once it has saved
        return;
    }
    return_to_frontend();
}

// The play ends with its results and the module leaves once they are saved:
// the game leaves the play as at the end of play (the hook), its end-of-play
// update opens the end-of-play save and the results, and the results leave
// for the front end because the quit is noted.
void CPauseMenuScene::LeaveWithSave() {
    ++shell_end_play_requests;
    phase = kPausePhaseFinished;
    shell_play_ended = 1;
    shell_request_save();
    block_pads(kLeavePadBlock);
    SystemDataRef sd;
    sd->quitRequested = 1;
    pause_menu_end_play_hook();
}

void CPauseMenuScene::Draw() {
    CSharedRef<CWindowMng> wm;
    wm->DimScreen(1);
    if (list == nullptr) return;
    CSharedRef<CMessageManager> mm;
    mm->SetScaleMode(kTextScaleMode);
    for (int32_t i = 0; i < kPauseItems; ++i) list->DrawText(i, kTextBlack, 1, 1);
}

void CPauseMenuScene::Terminate() {
    // An id is freed only while this scene holds it.
    if (title != nullptr || list != nullptr || guide != nullptr) RemoveWidgets();
    if (frame != nullptr) {
        CSharedRef<CWindowMng> wm;
        wm->Remove(window_id);
        delete frame;
        frame = nullptr;
    }
    phase = kPausePhaseNew;
    step = kPauseStepOpen;
    spare[0] = spare[1] = 0;
    choice = kPauseChoiceNone;
}

CScene* scene_make_pause_menu(int32_t) { return new CPauseMenuScene; }
